/*
 * Turns the chosen variable into stem-and-leaf tables and shows them as one picture. maakuitvoer
 * computes the leaves and builds uitvoertabellen; naarcanvas measures those tables, places them
 * and draws them on tekening, which the paint box copies. A new variable, a division or the
 * side-by-side choice goes through maakuitvoer again, while a resize repeats the layout alone. The
 * screen and the printer use the same table objects, which is why printing ends with a new screen
 * layout.
 */
#include "descriptive/gui/steelbladform.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/errors.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "output/gui/drukker.h"
#include "output/gui/printselform.h"

namespace pm {

Tsteelbladform::Tsteelbladform(QWidget* parent) : Tweergaveform(parent)
{
    setObjectName(QStringLiteral("steelbladform"));
    helpcontext = 1580;
    Button1 = new QPushButton(QStringLiteral("Variable"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button5 = new QPushButton(QStringLiteral("Divide"), Panel1);
    Button5->setObjectName(QStringLiteral("Button5"));
    CheckBox1 = new QCheckBox(QStringLiteral("Side by side"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    for (QPushButton* b : {Button1, Button5}) {
        b->setAutoDefault(false);
        knoppen->addWidget(b);
    }
    knoppen->addWidget(CheckBox1);
    // Stays hidden until maakuitvoer finds a number of plots that can be paired.
    CheckBox1->setVisible(false);
    BitBtn2->setToolTip(QStringLiteral("Word"));
    // This view has no menu.
    MainMenu1->setVisible(false);
    MainMenu1->setFixedHeight(0);

    maakschilderij();
    // naarcanvas measures and draws with the paint box's font, so this choice sets the size of the
    // whole picture.
    PaintBox1->setFont(kleinfont);
    PaintBox1->opverf = [this](QPainter& p) { p.drawImage(0, 0, tekening); };

    connect(Button1, &QPushButton::clicked, this, &Tsteelbladform::Button1Click);
    connect(Button5, &QPushButton::clicked, this, &Tsteelbladform::Button5Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &Tsteelbladform::CheckBox1Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Tsteelbladform::BitBtn4Click);
    connect(BitBtn2, &QToolButton::clicked, this, &Tsteelbladform::BitBtn2Click);
    resize(560, 460);
}

Tsteelbladform::~Tsteelbladform() = default;

// Empties the previous results before anything else, so without a data set or variable no old
// tables remain for Output or Word to send.
void Tsteelbladform::maakuitvoer()
{
    bladen.clear();
    stammen.clear();
    uitvoertabellen.clear();
    if (!huidigesetup || !huidigevariabele)
        return;
    tsetup& set = *huidigesetup;
    setWindowTitle(QStringLiteral("Stem and leaf plot | ") + set.geefcaption());
    tsteelbladen s = maaksteelbladen(set, *huidigevariabele);
    stammen = s.stammen;
    bladen = s.bladen;
    const bool gesplitst = set.gesplitst != 0 && set.indeling1;
    // Back to back needs pairs: with 2 or 4 plots the box appears, with 3 it is hidden and
    // naastelkaar becomes false even if the box is still checked. isVisibleTo also answers
    // correctly before the window is shown, which is when the first call comes.
    CheckBox1->setVisible(gesplitst && !bladen.empty() && bladen.size() % 2 == 0);
    naastelkaar = CheckBox1->isVisibleTo(this) && CheckBox1->isChecked();
    uitvoertabellen = steelbladtabellen(s, huidigevariabele->naam, gesplitst, naastelkaar);
    naarcanvas();
}

void Tsteelbladform::prepareform()
{
    koppeleditorknoppen(editorbutton);
}

// Works in two passes: the first measures the tables to find the total size H by Wt, the second
// draws them on a bitmap of at least the viewport's size. Measuring needs a painter, hence the
// bitmap of one pixel.
void Tsteelbladform::naarcanvas()
{
    QImage meet = maakbitmap(1, 1);
    std::int32_t H = 0, Wt = 0, rij = 0;
    {
        QPainter p(&meet);
        p.setFont(PaintBox1->font());
        for (auto& t : uitvoertabellen) {
            t->dikkepen = 2;
            t->dunnepen = 1;
            t->meten(p);
            rij = t->regelhoogte;
            // Below a table comes one blank line, or two if it has a title. A titled table of 200
            // with lines of 15 counts for 230. The drawing pass advances y by the same amount, so
            // both formulas must stay equal.
            H += t->totalehoogte + (t->titel.isEmpty() ? 1 : 2) * t->regelhoogte;
            Wt = std::max(Wt, t->totalebreedte);
        }
    }
    // This is the viewport's size without scroll bars, so the outcome does not depend on whether
    // bars happen to be showing.
    const QSize vak = ScrollBox1->maximumViewportSize();
    std::int32_t x = 0, y = 0, b = Wt, h = H;
    if (vak.width() > Wt) {
        b = vak.width();
        x = (vak.width() - Wt) / 2;
        ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    if (vak.height() > H) {
        ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        h = vak.height();
        // With ample room the tables start two lines down, otherwise they are centred. In a
        // viewport of 500 with lines of 15, H = 300 gives y = 30 because 440 > 300, and H = 450
        // gives y = 25.
        y = vak.height() - 4 * rij > H ? 2 * rij : (vak.height() - H) / 2;
    } else {
        ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    tekening = maakbitmap(std::max(b, 1), std::max(h, 1));
    tekening.fill(Qt::white);
    if (PaintBox1->size() != tekening.size())
        PaintBox1->resize(tekening.size());
    {
        QPainter p(&tekening);
        p.setFont(PaintBox1->font());
        for (auto& t : uitvoertabellen) {
            t->dikkepen = 3;
            t->tekenen(x, y, p);
            y += t->totalehoogte + (t->titel.isEmpty() ? 1 : 2) * t->regelhoogte;
        }
    }
    PaintBox1->update();
}

// The tables do not depend on the window's size, so they are placed again and not computed again.
void Tsteelbladform::resizeEvent(QResizeEvent* e)
{
    Tweergaveform::resizeEvent(e);
    if (PaintBox1)
        naarcanvas();
}

void Tsteelbladform::opnieuw()
{
    try {
        maakuitvoer();
    } catch (const RangeError& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtError, mbOK);
    }
}

void Tsteelbladform::Button1Click()
{
    if (!eenvarform)
        return;
    eenvarform->helpcontext = 1580;
    verdwijneditor();
    const int r = eenvarform->exec();
    showeditor();
    if (r != mrOk || !eenvarform->keuze())
        return;
    huidigevariabele = eenvarform->keuze();
    opnieuw();
}

void Tsteelbladform::Button5Click()
{
    if (splitsen(true))
        opnieuw();
}

void Tsteelbladform::CheckBox1Click()
{
    opnieuw();
}

// A false from naarword ends the series, so the remaining tables are not sent either.
void Tsteelbladform::BitBtn2Click()
{
    for (auto& t : uitvoertabellen)
        if (!t->naarword())
            return;
}

// The chooser leaves its answer in uitvoernaar: 0 prints, 3 goes to Word, and the other values are
// passed on to naartekst as the destination.
void Tsteelbladform::BitBtn4Click()
{
    Tprintselform kiezer(this);
    if (kiezer.exec() != mrOk)
        return;
    if (uitvoernaar == 0)
        afdrukken();
    else if (uitvoernaar == 3)
        BitBtn2Click();
    else
        naartekst(uitvoernaar);
}

void Tsteelbladform::afdrukken()
{
    if (!printentoegestaan())
        return;
    QPrinter& printer = runprinter();
    {
        QPainter p(&printer);
        if (p.isActive()) {
            // Ties the font to the printer's resolution, so its point size holds on paper and not
            // in screen pixels.
            p.setFont(QFont(PaintBox1->font(), &printer));
            const int pagina = p.viewport().height();
            std::int32_t y = 0;
            bool eerste = true;
            for (auto& t : uitvoertabellen) {
                t->dikkepen = 4;
                t->dunnepen = 1;
                t->meten(p);
                // A table that does not fit moves whole to a new page: at y = 700 on a page of
                // 1000, one of 400 would reach 1100. The first table is exempt, as it would leave
                // a blank page before it.
                if (!eerste && y + t->totalehoogte > pagina) {
                    printer.newPage();
                    y = 0;
                }
                t->tekenen(0, y, p);
                y += t->totalehoogte + t->regelhoogte;
                eerste = false;
            }
        }
    }
    // Measuring for the printer has overwritten the tables' screen sizes, so they are laid out for
    // the window again.
    naarcanvas();
}

void Tsteelbladform::naartekst(std::int32_t bestemming)
{
    if (!printselform)
        printselform = new Tprintselform;
    printselform->Memo1.Lines = steelbladtekst(huidigesetup ? huidigesetup->geefcaption() : QString(), uitvoertabellen);
    uitvoernaar = bestemming;
    printselform->doit(true);
}

// The output is made before exec, so a variable that raises RangeError gives a message and mrNone
// and the window is not shown.
int startsteelblad(toverdracht& o)
{
    if (o.variabelen.empty())
        return mrNone;
    auto venster = std::make_unique<Tsteelbladform>();
    venster->huidigevariabele = o.variabelen.front();
    try {
        venster->maakuitvoer();
    } catch (const RangeError& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtError, mbOK);
        return mrNone;
    }
    venster->prepareform();
    return venster->exec();
}

} // namespace pm
