/*
 * Collects layout settings for a control without applying them anywhere. The caller fills the
 * widgets, lettertype and kleur after construction, runs the dialog and reads the same members
 * back if it was accepted. Font and colour are chosen through the shared dialogs object and are
 * kept in the two members, since no widget here holds them.
 */
#include "survey/gui/dimensions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/richtext/gui/richeditordialogs.h"

namespace pm {

namespace {

// The range is enforced by the spin box itself: a value set from code beyond lo or hi is moved to
// the nearest limit, so with 1 to 500 a 0 becomes 1.
QSpinBox* spin(QWidget* parent, int lo, int hi)
{
    auto* s = new QSpinBox(parent);
    s->setRange(lo, hi);
    return s;
}

} // namespace

Tafmetingenform::Tafmetingenform(RichEditorDialogs& dialogen, QWidget* parent) : QDialog(parent), dialogen_(dialogen)
{
    setWindowTitle(QStringLiteral("Lay-out object"));
    gbVAlign = new QGroupBox(QStringLiteral("Vertical alignment"), this);
    lblAlignTo = new QLabel(QStringLiteral("Align:"), gbVAlign);
    cmbAlignTo = new QComboBox(gbVAlign);
    // Callers exchange the index and not the text, so the order counts: 0 is bottom and 1 is
    // middle. The same goes for the shift units, with 0 for percents and 1 for pixels.
    cmbAlignTo->addItems(
        {QStringLiteral("bottom to base line of text"), QStringLiteral("middle to base line of text")});
    lblVShift = new QLabel(QStringLiteral("Shift by:"), gbVAlign);
    // The shift may be negative, unlike width and height, which start at 1.
    seVShift = spin(gbVAlign, -500, 500);
    cmbVShiftType = new QComboBox(gbVAlign);
    cmbVShiftType->addItems({QStringLiteral("percents"), QStringLiteral("pixels")});
    auto* va = new QGridLayout(gbVAlign);
    va->addWidget(lblAlignTo, 0, 0);
    va->addWidget(cmbAlignTo, 0, 1, 1, 2);
    va->addWidget(lblVShift, 1, 0);
    va->addWidget(seVShift, 1, 1);
    va->addWidget(cmbVShiftType, 1, 2);

    gbStretch = new QGroupBox(QStringLiteral("Stretch"), this);
    lblWidth = new QLabel(QStringLiteral("Width:"), gbStretch);
    seWidth = spin(gbStretch, 1, 500);
    lblHeight = new QLabel(QStringLiteral("Height:"), gbStretch);
    seHeight = spin(gbStretch, 1, 500);
    auto* st = new QGridLayout(gbStretch);
    st->addWidget(lblWidth, 0, 0);
    st->addWidget(seWidth, 0, 1);
    st->addWidget(lblHeight, 1, 0);
    st->addWidget(seHeight, 1, 1);

    btnFont = new QPushButton(QStringLiteral("Font"), this);
    btnColour = new QPushButton(QStringLiteral("Colour"), this);
    cbDefault = new QCheckBox(QStringLiteral("Default"), this);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnHelp = new QPushButton(QStringLiteral("Help"), this);

    auto* look = new QHBoxLayout;
    look->addWidget(btnFont);
    look->addWidget(btnColour);
    look->addWidget(cbDefault);
    look->addStretch();
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(btnOk);
    knoppen->addWidget(btnCancel);
    knoppen->addWidget(btnHelp);
    auto* v = new QVBoxLayout(this);
    v->addWidget(gbVAlign);
    v->addWidget(gbStretch);
    v->addLayout(look);
    v->addLayout(knoppen);

    // Neither of these two buttons closes the dialog, so font and colour can be changed repeatedly
    // before OK or Cancel.
    connect(btnFont, &QPushButton::clicked, this, &Tafmetingenform::btnFontClick);
    connect(btnColour, &QPushButton::clicked, this, &Tafmetingenform::btnColourClick);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tafmetingenform::btnFontClick()
{
    // Without a result the present font stays. A chosen font goes into the member at once, even if
    // this dialog is cancelled later, so the caller must check the dialog's result before using
    // it.
    if (const auto f = dialogen_.font(lettertype))
        lettertype = *f;
}

void Tafmetingenform::btnColourClick()
{
    // The present colour is handed over as the starting point, and no result leaves it unchanged.
    if (const auto c = dialogen_.color(kleur, QStringLiteral("Colour")))
        kleur = *c;
}

} // namespace pm
