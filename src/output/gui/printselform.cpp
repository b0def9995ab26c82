/*
 * Lets the user choose where a block of text lines goes, and sends them there. Each showing
 * selects the item stored in uitvoernaar, and a click stores the new one at once, so Cancel does
 * not undo it. OK with the file item passes through done, which asks for a file and keeps the
 * window open until there is a name. Writing is a separate step: the caller runs doit after the
 * window is accepted.
 */
#include "output/gui/printselform.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/vars.h"
#include "output/gui/drukker.h"
#include "output/tekstuitvoer.h"
#include "output/woordform.h"

namespace pm {

Tprintselform* printselform = nullptr;

Tprintselform::Tprintselform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("printselform"));
    resize(300, 210);
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    knoppen_ = new QButtonGroup(this);
    auto* lijst = new QVBoxLayout(RadioGroup1);
    for (int i = 0; i < 4; ++i) {
        items[i] = new QRadioButton(RadioGroup1);
        // The button id equals the index in items and the value stored in uitvoernaar; doit
        // switches on the same numbers, so a reordering must change them all.
        knoppen_->addButton(items[i], i);
        lijst->addWidget(items[i]);
    }
    BitBtn4 = new QPushButton(this);
    BitBtn1 = new QPushButton(this);
    HelpBtn = new QPushButton(this);
    BitBtn4->setDefault(true);
    auto* rij = new QHBoxLayout;
    for (QPushButton* b : {BitBtn4, BitBtn1, HelpBtn})
        rij->addWidget(b);
    auto* geheel = new QVBoxLayout(this);
    geheel->addWidget(RadioGroup1);
    geheel->addLayout(rij);
    // Fires for user clicks only; selecting an item from code leaves uitvoernaar as it was.
    connect(knoppen_, &QButtonGroup::idClicked, this, &Tprintselform::RadioGroup1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &Tprintselform::HelpBtnClick);
    SaveDialog1 = {true, {}, {}, QStringLiteral("txt"), QStringLiteral("text files (*.txt)|*.txt|any file(*.*)|*.*"),
                   0};
    FormCreate();
}

Tprintselform::~Tprintselform()
{
    // Other instances can exist beside the shared one, so only the shared one clears the pointer.
    if (printselform == this)
        printselform = nullptr;
}

void Tprintselform::FormCreate()
{
    setWindowTitle(QStringLiteral("Output text"));
    items[0]->setText(QStringLiteral(" Output to printer"));
    items[1]->setText(QStringLiteral(" Output to file"));
    items[2]->setText(QStringLiteral(" Output to clipboard"));
    items[3]->setText(QStringLiteral("Word"));
    BitBtn4->setText(QStringLiteral("OK"));
    BitBtn1->setText(QStringLiteral("Cancel"));
    HelpBtn->setText(QStringLiteral("Help"));
}

int Tprintselform::itemindex() const
{
    // Gives -1 when no item is checked.
    return knoppen_->checkedId();
}

void Tprintselform::zetitemindex(int index)
{
    // An index outside 0 to 3 leaves the selection as it is.
    if (index >= 0 && index < 4)
        items[index]->setChecked(true);
}

void Tprintselform::showEvent(QShowEvent* e)
{
    FormActivate();
    QDialog::showEvent(e);
}

void Tprintselform::FormActivate()
{
    zetitemindex(uitvoernaar);
}

void Tprintselform::RadioGroup1Click()
{
    uitvoernaar = itemindex();
}

void Tprintselform::HelpBtnClick()
{
    toonhulp(820);
}

void Tprintselform::done(int r)
{
    // Both OK and Cancel end here; returning without the base call keeps the window open.
    if (r == QDialog::Accepted && itemindex() == 1) {
        Button1Click();
        if (uitvoerbestandsnaam.isEmpty())
            return;
    }
    QDialog::done(r);
}

void Tprintselform::Button1Click()
{
    SaveDialog1.InitialDir = bestandenmap;
    // Cancelling the file dialog keeps an earlier name, and done then closes with it. Without one
    // the choice falls back to item 0, the printer, and the window stays open.
    if (SaveDialog1.Execute()) {
        uitvoerbestandsnaam = SaveDialog1.FileName;
        // A file that cannot be opened has been told about; without a name the window stays
        // open for another choice.
        if (!openuitvoerbestand(uitvoerbestandsnaam))
            uitvoerbestandsnaam.clear();
        items[1]->setText(uitvoerbestandsnaam.isEmpty() ? QStringLiteral("File")
                                                        : QStringLiteral("File ") + uitvoerbestandsnaam);
    } else if (uitvoerbestandsnaam.isEmpty()) {
        zetitemindex(0);
        // Called by hand, since the selection made in code does not store itself in uitvoernaar.
        RadioGroup1Click();
    }
}

void Tprintselform::doit(bool sluiten)
{
    // The lines come from the shared instance even when another one runs this; its own Memo1
    // serves only when there is no shared one.
    const QStringList& regels = (printselform ? printselform : this)->Memo1.Lines;
    switch (uitvoernaar) {
    case 0:
        if (printentoegestaan())
            druktekst(regels);
        break;
    case 1: schrijfuitvoer(regels, sluiten); break;
    case 2: QGuiApplication::clipboard()->setText(regels.join(QChar('\n'))); break;
    case 3:
        if (!woordform)
            woordform = std::make_unique<TwoordForm>();
        // The Word form is made on first use and kept for later output.
        woordform->lijstnaarword(regels);
        break;
    default: break;
    }
}

} // namespace pm
