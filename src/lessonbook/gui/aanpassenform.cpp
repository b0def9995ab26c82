/*
 * Shows the choices for replacing fonts and backgrounds and hands them out as a tfontopties. The
 * two colours live in members that start at the palette's window colour; a click handler passes
 * one to the colour dialog and toonkleuren then repaints both samples. The list and the check
 * boxes hold their own state, which opties reads when it is called.
 */
#include "lessonbook/gui/aanpassenform.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/gui/fontdialoog.h"
#include "lessonbook/gui/startervlakken.h"

namespace pm::lessonbook {

// The members are initialised in the order of their declaration, so begin_ has its value before
// the other two copy it.
Taanpassenform::Taanpassenform(QWidget* parent)
    : QDialog(parent), begin_(QApplication::palette().color(QPalette::Window)), achtergrond_(begin_), fontkleur_(begin_)
{
    setObjectName(QStringLiteral("aanpassenform"));
    setWindowTitle(QStringLiteral("Aanpassen font en achtergrond"));
    auto* hoofd = new QVBoxLayout(this);
    auto* rij = new QHBoxLayout;
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // Must stay at row 0: opties takes every later row for a font name.
    ListBox1->addItem(QStringLiteral("None"));
    ListBox1->addItems(QFontDatabase::families());
    ListBox1->setCurrentRow(0);
    rij->addWidget(ListBox1, 1);

    auto* rechts = new QVBoxLayout;
    achtergrondknop = losknop(QStringLiteral("Background color"), this);
    fontkleurknop = losknop(QStringLiteral("Font color"), this);
    rechts->addWidget(achtergrondknop);
    rechts->addWidget(fontkleurknop);
    auto* teksten = new QGroupBox(QStringLiteral("Teksten"), this);
    auto* tl = new QVBoxLayout(teksten);
    CheckBox1 = new QCheckBox(QStringLiteral("Text of items"), teksten);
    CheckBox2 = new QCheckBox(QStringLiteral("RVF-files"), teksten);
    CheckBox3 = new QCheckBox(QStringLiteral("Sub guides"), teksten);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        tl->addWidget(c);
    rechts->addWidget(teksten);
    rechts->addStretch(1);
    rij->addLayout(rechts);
    hoofd->addLayout(rij, 1);
    hoofd->addLayout(boekokrij(this, OKBtn, CancelBtn, HelpBtn));
    connect(achtergrondknop, &QPushButton::clicked, this, &Taanpassenform::achtergrondClick);
    connect(fontkleurknop, &QPushButton::clicked, this, &Taanpassenform::fontkleurClick);
    // Needs both colour buttons, so it comes after they are made.
    toonkleuren();
}

tfontopties Taanpassenform::opties() const
{
    tfontopties o;
    o.teksten = CheckBox1->isChecked();
    o.tekstbestanden = CheckBox2->isChecked();
    o.subboeken = CheckBox3->isChecked();
    // Row 0 is "None" and -1 means no current row; both leave the name empty, which keeps the
    // fonts.
    if (ListBox1->currentRow() > 0)
        o.fontnaam = ListBox1->currentItem()->text();
    // The font colour has no place in tfontopties; a caller gets it through fontkleur().
    o.achtergrond = achtergrond_;
    return o;
}

void Taanpassenform::achtergrondClick()
{
    if (kleurdialoog(achtergrond_, this))
        toonkleuren();
}

void Taanpassenform::fontkleurClick()
{
    if (kleurdialoog(fontkleur_, this))
        toonkleuren();
}

void Taanpassenform::toonkleuren()
{
    kleurstaal(achtergrondknop, achtergrond_);
    kleurstaal(fontkleurknop, fontkleur_);
}

} // namespace pm::lessonbook
