/*
 * Lets the user choose how a tree is printed, and prints it on the run's printer. The dialog works
 * on one of two kinds of tree, through a pointer that has to be set before OK is pressed. Both
 * print routines borrow the tree: they keep its canvas and display flags, switch these to the
 * printer and the dialog's choices, print, and put them back. The dialog closes only when printing
 * succeeded.
 */
#include "probability/gui/printkans.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/gui/fontdialoog.h"
#include "core/help.h"
#include "core/taal.h"
#include "output/gui/drukker.h"
#include "probability/freeboom.h"
#include "probability/varsboom.h"

namespace pm {

namespace {

constexpr int hulpcontext = 1025;

// The printer's canvas as the trees measure on it.
tboomcanvas printercanvas(QPrinter& printer)
{
    // Text is measured on the printer, so sizes come out in its dots and not in screen pixels. The
    // font is copied here, so one chosen later has no effect on this canvas.
    tboomcanvas c;
    c.font = printkansfont();
    c.maat = std::make_shared<tapparaatmaat>(&printer);
    return c;
}

// A painter on the run's printer, or a message when it cannot be started.
bool beginprinter(QPainter& p)
{
    if (p.begin(&runprinter()))
        return true;
    melding(QStringLiteral("The printer could not be started."), QString(), mtError, mbOK);
    return false;
}

} // namespace

QFont& printkansfont()
{
    // One font for the whole run, returned by reference: BitBtn3Click assigns to it, and the next
    // print uses it.
    static QFont font(QStringLiteral("MS Sans Serif"), 8);
    return font;
}

Tprintkansform::Tprintkansform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("printkansform"));
    resize(330, 230);
    LMDRadioGroup1 = new QGroupBox(this);
    formaatknoppen_ = new QButtonGroup(this);
    auto* lijst = new QVBoxLayout(LMDRadioGroup1);
    for (int i = 0; i < 2; ++i) {
        formaat[i] = new QRadioButton(LMDRadioGroup1);
        // Position 1 is the half page, which is what halvepagina reads.
        formaatknoppen_->addButton(formaat[i], i);
        lijst->addWidget(formaat[i]);
    }
    formaat[0]->setChecked(true);
    BitBtn3 = new QPushButton(this);
    BitBtn2 = new QPushButton(this);
    LMDCheckBox1 = new QCheckBox(this);
    LMDCheckBox2 = new QCheckBox(this);
    LMDCheckBox1->setChecked(true);
    LMDCheckBox2->setChecked(true);
    HelpBtn = new QPushButton(this);
    CancelBtn = new QPushButton(this);
    OKBtn = new QPushButton(this);
    OKBtn->setDefault(true);

    auto* knoppen = new QVBoxLayout;
    knoppen->addWidget(BitBtn3);
    knoppen->addWidget(BitBtn2);
    knoppen->addStretch();
    auto* boven = new QHBoxLayout;
    boven->addWidget(LMDRadioGroup1);
    boven->addLayout(knoppen);
    auto* onder = new QHBoxLayout;
    for (QPushButton* b : {HelpBtn, CancelBtn, OKBtn})
        onder->addWidget(b);
    auto* geheel = new QVBoxLayout(this);
    geheel->addLayout(boven);
    geheel->addWidget(LMDCheckBox1);
    geheel->addWidget(LMDCheckBox2);
    geheel->addLayout(onder);

    connect(BitBtn3, &QPushButton::clicked, this, &Tprintkansform::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tprintkansform::BitBtn2Click);
    connect(HelpBtn, &QPushButton::clicked, this, &Tprintkansform::HelpBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKBtn, &QPushButton::clicked, this, &Tprintkansform::OKBtnClick);
    FormCreate();
    // Centres the dialog on the primary screen, using the size set above; without a screen the
    // position is left to the system.
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

void Tprintkansform::FormCreate()
{
    // Without one of these two set, OK prints nothing and the dialog stays open.
    regulierboom = nullptr;
    freeboom = nullptr;
    setWindowTitle(QStringLiteral("Print the probability free tree"));
    LMDRadioGroup1->setTitle(QStringLiteral("Format"));
    formaat[0]->setText(QStringLiteral("Whole page"));
    formaat[1]->setText(QStringLiteral("Half a page"));
    BitBtn3->setText(QStringLiteral("Font"));
    BitBtn2->setText(QStringLiteral("Setup Printer"));
    LMDCheckBox1->setText(QStringLiteral("Print numbers in cells"));
    LMDCheckBox2->setText(QStringLiteral("Print text in hand-out"));
    HelpBtn->setText(QStringLiteral("Help"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    OKBtn->setText(QStringLiteral("OK"));
}

bool Tprintkansform::halvepagina() const
{
    return formaat[1]->isChecked();
}

void Tprintkansform::OKBtnClick()
{
    // The profile's printing right holds here too.
    if (!printentoegestaan())
        return;
    // On failure the dialog stays open, so another printer or format can be tried.
    if (printboom())
        accept();
}

bool Tprintkansform::printboom()
{
    // The regular tree goes first when both pointers are set.
    if (regulierboom)
        return printboom(*regulierboom);
    if (freeboom)
        return printboom(*freeboom);
    return false;
}

bool Tprintkansform::printboom(tboom& kopie)
{
    QPrinter& printer = runprinter();
    // The tree belongs to the caller and is changed in place, so what is altered for the printer
    // is kept here and put back at the end.
    const tboomcanvas canvas = kopie.canvas;
    const bool teksten = kopie.teksten, getallen = kopie.getalleninhokjes;
    const std::int32_t teksthoogte = kopie.teksthoogte;
    // The printer canvas must be in place before teksthoogte is taken from it, and maakboom comes
    // after all settings because it lays the tree out with them.
    kopie.canvas = printercanvas(printer);
    // A half page halves the width and keeps the full height: 4800 dots wide becomes 2400.
    kopie.paginabreedte = halvepagina() ? printer.width() / 2 : printer.width();
    kopie.paginahoogte = printer.height();
    kopie.teksten = LMDCheckBox2->isChecked();
    kopie.getalleninhokjes = LMDCheckBox1->isChecked();
    kopie.teksthoogte = kopie.canvas.hoogte() / 2;
    kopie.maakboom();
    bool gelukt = false;
    QPainter p;
    if (beginprinter(p)) {
        QPen pen(Qt::black);
        // The width is in printer dots, far finer than screen pixels: at 600 dots per inch, 6 is a
        // hundredth of an inch.
        pen.setWidth(6);
        p.setPen(pen);
        kopie.print(p);
        // Ending the painter closes the print job, and its result decides success. When the
        // printer could not be started, gelukt stays false and the tree is still restored below.
        gelukt = p.end();
    }
    kopie.teksten = teksten;
    kopie.getalleninhokjes = getallen;
    kopie.canvas = canvas;
    kopie.teksthoogte = teksthoogte;
    return gelukt;
}

bool Tprintkansform::printboom(tfreeboom& boom)
{
    QPrinter& printer = runprinter();
    // Kept for the same reason as in the other printboom.
    const tboomcanvas canvas = boom.canvas;
    const bool teksten = boom.toonteksten, kansen = boom.toonkansen;
    // The resolution the layout was made at: the editor's picture, else the screen's.
    long double cx = 96, cy = 96;
    // This layout is not rebuilt for the printer. drukboom gets the resolution it was made at,
    // here read from the picture, with 96 as the fallback.
    if (boom.bitmap && !boom.bitmap->isNull()) {
        cx = boom.bitmap->logicalDpiX();
        cy = boom.bitmap->logicalDpiY();
    }
    boom.canvas = printercanvas(printer);
    boom.paginabreedte = halvepagina() ? printer.width() / 2 : printer.width();
    boom.paginahoogte = printer.height();
    boom.toonteksten = LMDCheckBox2->isChecked();
    boom.toonkansen = LMDCheckBox1->isChecked();
    bool gelukt = false;
    QPainter p;
    if (beginprinter(p)) {
        drukboom(boom, p, cx, cy);
        gelukt = p.end();
    }
    // Reached whether or not the printer started, so the editor gets its own settings back in both
    // cases.
    boom.toonteksten = teksten;
    boom.toonkansen = kansen;
    boom.canvas = canvas;
    return gelukt;
}

void Tprintkansform::BitBtn3Click()
{
    // The dialog works on a copy, so cancelling leaves the shared font as it was.
    QFont font = printkansfont();
    if (fontdialoog(font, this))
        printkansfont() = font;
}

void Tprintkansform::BitBtn2Click()
{
    printerinstellingdialoog();
}

void Tprintkansform::HelpBtnClick()
{
    toonhulp(hulpcontext);
}

} // namespace pm
