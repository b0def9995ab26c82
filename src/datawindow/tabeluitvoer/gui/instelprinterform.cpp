/*
 * Shows how many characters of the printer font fit on a line beside the number the chosen columns
 * need, and lets the user change the font and the printer. Showing the dialog and both setup
 * buttons end in maakletters, which measures anew and rewrites the two numbers. The font and the
 * two replaceable functions are statics handed out by reference, so all instances share them and a
 * change outlives the dialog. OK and Cancel only close it: a font once chosen is already in force.
 */
#include "datawindow/tabeluitvoer/gui/instelprinterform.h"

#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dialogform.h"
#include "core/taal.h"
#include "core/vars.h"
#include "output/gui/drukker.h"

namespace pm {

QFont& Tinstelprinterform::printerlettertype()
{
    static QFont f(QStringLiteral("Courier New"), 10);
    return f;
}

std::function<bool()>& Tinstelprinterform::printerbereikbaar()
{
    static std::function<bool()> f = [] { return !QPrinterInfo::availablePrinters().isEmpty(); };
    return f;
}

std::function<bool(QFont&, QWidget*)>& Tinstelprinterform::FontDialog1()
{
    // The font is written only after a confirmed choice, so a cancelled dialog leaves the caller's
    // font as it was.
    static std::function<bool(QFont&, QWidget*)> f = [](QFont& font, QWidget* ouder) {
        bool ok = false;
        const QFont gekozen = QFontDialog::getFont(&ok, font, ouder);
        if (ok)
            font = gekozen;
        return ok;
    };
    return f;
}

Tinstelprinterform::Tinstelprinterform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tinstelprinterform"));
    setWindowTitle(QStringLiteral("Setup printer"));
    auto* hoofd = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox(QStringLiteral("Setup printer"), this);
    auto* g = new QGridLayout(GroupBox1);
    Button3 = new QPushButton(QStringLiteral("Font"), GroupBox1);
    BitBtn1 = new QPushButton(QStringLiteral("Setup printer"), GroupBox1);
    // Without this a focused button would take over Enter from OK, since push buttons in a QDialog
    // are auto-default.
    for (QPushButton* b : {Button3, BitBtn1})
        b->setAutoDefault(false);
    Label5 = new QLabel(QStringLiteral("Number of characters per line"), GroupBox1);
    Label7 = new QLabel(GroupBox1);
    Label3 = new QLabel(QStringLiteral("Maximum possible"), GroupBox1);
    Label4 = new QLabel(GroupBox1);
    g->addWidget(Button3, 0, 0);
    g->addWidget(BitBtn1, 0, 1);
    g->addWidget(Label5, 1, 0);
    g->addWidget(Label7, 1, 1);
    g->addWidget(Label3, 2, 0);
    g->addWidget(Label4, 2, 1);
    hoofd->addWidget(GroupBox1);
    auto* rij = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    rij->addStretch();
    rij->addWidget(OKBtn);
    rij->addWidget(CancelBtn);
    hoofd->addLayout(rij);
    connect(Button3, &QPushButton::clicked, this, &Tinstelprinterform::Button3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Tinstelprinterform::BitBtn1Click);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void Tinstelprinterform::showEvent(QShowEvent* e)
{
    // Measuring waits until the dialog is shown, because nodigebreedte is set after construction.
    QDialog::showEvent(e);
    FormActivate();
}

void Tinstelprinterform::FormActivate()
{
    maakletters();
}

void Tinstelprinterform::maakletters()
{
    // The first pair of parentheses fetches the stored function, the second calls it. Without a
    // printer both numbers keep their earlier text, which is empty at the first showing.
    if (!printerbereikbaar()()) {
        melding(QStringLiteral("No printer connected"), QString(), mtWarning, mbOK);
        return;
    }
    QPrinter& printer = runprinter();
    // Metrics made for the printer count in its own pixels, the unit of printer.width() below.
    const QFontMetrics fm(printerlettertype(), &printer);
    // Six wide letters averaged in whole pixels: an advance of 302 gives 302 / 6 = 50, and a page
    // 4800 wide then holds 96 characters. A width of 0 leaves the maximum blank instead of
    // dividing by it.
    printerletterbreedte = fm.horizontalAdvance(QStringLiteral("WWWWWW")) / 6;
    Label7->setText(QString::number(nodigebreedte));
    Label4->setText(printerletterbreedte > 0 ? QString::number(printer.width() / printerletterbreedte) : QString());
}

void Tinstelprinterform::Button3Click()
{
    FontDialog1()(printerlettertype(), this);
    maakletters();
}

void Tinstelprinterform::BitBtn1Click()
{
    gedeeldedialogen().PrinterSetupDialog1.Execute();
    maakletters();
}

} // namespace pm
