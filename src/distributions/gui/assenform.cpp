/*
 * Builds the axes dialog and moves the chart settings between a list and its text fields. zetlijst
 * fills the fields from a caller's list; OKBtnClick has leesassen parse them into uitkomst_, a
 * list of the dialog's own, and closes with accept when no error text comes back. The caller's
 * list is not changed here, so the caller must take the settings from uitkomst after acceptance.
 */
#include "distributions/gui/assenform.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/taal.h"
#include "distributions/functielijst.h"

namespace pm {

Tassenform::Tassenform(QWidget* parent) : QDialog(parent), uitkomst_(tfunctielijst::create())
{
    setWindowTitle(QStringLiteral("Various distributions"));
    auto* l = new QVBoxLayout(this);
    auto* kop = new QLabel(QStringLiteral("Axes"), this);
    QFont f = kop->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    kop->setFont(f);
    l->addWidget(kop);

    auto groep = [this, l](const QString& titel) {
        auto* g = new QGroupBox(titel, this);
        auto* gl = new QGridLayout(g);
        l->addWidget(g);
        return gl;
    };
    auto veld = [this](QGridLayout* gl, int rij, const QString& tekst) {
        gl->addWidget(new QLabel(tekst, this), rij, 0);
        auto* e = new QLineEdit(this);
        gl->addWidget(e, rij, 1);
        return e;
    };
    QGridLayout* x = groep(QStringLiteral("x-axis"));
    xvan = veld(x, 0, QStringLiteral("from"));
    xtot = veld(x, 1, QStringLiteral("to"));
    eerste = veld(x, 2, QStringLiteral("First dash"));
    afstand = veld(x, 3, QStringLiteral("Distance between ticks"));
    QGridLayout* y = groep(QStringLiteral("y-axis"));
    yvan = veld(y, 0, QStringLiteral("from"));
    yvan->setText(QStringLiteral("0"));
    // The y axis starts at 0: the field only shows this, and neither zetlijst nor OKBtnClick
    // touches it.
    yvan->setReadOnly(true);
    yvan->setEnabled(false);
    ytot = veld(y, 1, QStringLiteral("to"));
    ytot->setToolTip(QStringLiteral("If empty, the program itself chooses a value"));

    auto* knoppen = new QHBoxLayout;
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    OKBtn->setDefault(true);
    knoppen->addWidget(HelpBtn);
    knoppen->addStretch(1);
    knoppen->addWidget(OKBtn);
    knoppen->addWidget(CancelBtn);
    l->addLayout(knoppen);
    connect(HelpBtn, &QPushButton::clicked, this, &Tassenform::HelpBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &Tassenform::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because unique_ptr needs the full tfunctielijst to delete it, and the header only
// declares that class.
Tassenform::~Tassenform() = default;

void Tassenform::zetlijst(const tfunctielijst& lijst)
{
    xvan->setText(assentekst(lijst.xvan));
    xtot->setText(assentekst(lijst.xtot));
    ytot->setText(assentekst(lijst.ytot));
    eerste->setText(assentekst(lijst.eerstestreep));
    afstand->setText(assentekst(lijst.afstandstrepen));
}

void Tassenform::OKBtnClick()
{
    // The order of the five texts must be kept, since they are passed by position: x from, x to, y
    // to, first tick, tick distance.
    const QString fout =
        leesassen({xvan->text(), xtot->text(), ytot->text(), eerste->text(), afstand->text()}, *uitkomst_);
    if (!fout.isEmpty()) {
        // The dialog is modal: the message interrupts no typing elsewhere.
        melding(fout, QString(), mtWarning);
        // Returning without accept keeps the dialog open with the typed texts in place.
        return;
    }
    accept();
}

void Tassenform::HelpBtnClick()
{
    toonhulp(620);
}

} // namespace pm
