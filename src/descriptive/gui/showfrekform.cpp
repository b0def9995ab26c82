/*
 * Counts one variable per class, optionally divided over one or two splitting variables, and
 * shows, prints or exports the result as a table. The work runs in a fixed order: maakuitvoer
 * counts, posities lays out and stores the measures in the window's fields, and teken draws from
 * those fields. Counts, options and split meet in tabel, from which layout, drawing and export all
 * start. Screen and printer share the same layout fields and marge, so after printing prepareform
 * has to lay the table out for the screen again.
 */
#include "descriptive/gui/showfrekform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/errors.h"
#include "core/algprocs.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/tekstmaat.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/weergaven.h"
#include "output/gui/drukker.h"
#include "output/gui/printselform.h"
#include "output/tabel.h"
#include "core/datasetwissel.h"

namespace pm {

// The window that was laid out last; posities sets it, and it turns null when that window is
// destroyed.
QPointer<Tshowfrekform> showfrekform;

namespace {

bool schakelaar(int s)
{
    // Without a profile every option counts as switched on.
    return !instelling || instelling->aan(s);
}

// Text placed by its top-left corner, as the layout counts.
void tekst(QPainter& c, std::int32_t x, std::int32_t y, const QString& t)
{
    // drawText counts from the baseline, so the ascent is added: y 10 with an ascent of 9 gives a
    // baseline at 19.
    c.drawText(QPoint(x, y + c.fontMetrics().ascent()), t);
}

// Ends 5 pixels left of the column's right edge.
void rechts(QPainter& c, std::int32_t rand, std::int32_t y, const QString& t)
{
    // With the edge at 200 and a text 40 wide the text starts at 155 and ends at 195.
    tekst(c, rand - 5 - c.fontMetrics().horizontalAdvance(t), y, t);
}

// Works on its own copy of the font, so the caller's stays as it was. The font needs a size in
// points, because pointSizeF gives -1 for one set in pixels. Drawing and prepareform both use
// this, so the title is measured as it is drawn.
QFont titelfont(QFont f)
{
    f.setPointSizeF(f.pointSizeF() * 2);
    f.setBold(true);
    return f;
}

} // namespace

// Draws from top to bottom: title, frame, up to two header rows for the split, then headings,
// class rows and totals. Each header row moves kop down to its own lower line, and all that
// follows is counted from kop. The vertical gaps are multiples of marge, so they grow with the
// resolution of a printer. The caller must see to it that t.indeling and t.kolommen are set, as
// teken does.
void tekenfrektabel(QPainter& c, const tfrektabel& t, const tfrekindeling& d, std::int32_t marge)
{
    const QFont font = c.font();
    const QFontMetrics fm = c.fontMetrics();
    if (!t.titel.isEmpty()) {
        c.setFont(titelfont(font));
        const int b = c.fontMetrics().horizontalAdvance(t.titel);
        // Centred on the frame: from 10 to 410 with a title 100 wide gives (410 - 100 + 10) / 2 =
        // 160. A title too wide for that starts at 0 and not left of the picture.
        tekst(c, std::max(0, (d.rechts - b + d.links) / 2), 10 * marge, t.titel);
        c.setFont(font);
    }
    c.setBrush(Qt::NoBrush);
    c.setPen(QPen(Qt::black, 2));
    c.drawRect(QRect(QPoint(d.links, d.boven), QPoint(d.rechts, d.onder)));
    c.setPen(QPen(Qt::black, 1));
    const std::int32_t ka = d.kolomaantal;
    const std::int32_t kb = d.kolombreedte;
    const std::int32_t lb = d.labelbreedte;
    const std::int32_t q = t.q();
    const std::int32_t rh = d.regelhoogte;
    std::int32_t kop = d.boven;
    if (t.gesplitst()) {
        const std::int32_t h1 = d.boven + rh + 5 * marge;
        c.drawLine(d.links, h1, d.rechts, h1);
        tekst(c, d.links + lb - fm.horizontalAdvance(t.splitsnaam1) - 5, d.boven + 3 * marge, t.splitsnaam1);
        for (std::int32_t i = 0; i < t.p(); ++i) {
            // One class of the first split covers q groups of ka columns: with 2 columns of 60 and
            // q = 3 the blocks are 360 wide and start at 0, 360 and so on after the labels.
            const std::int32_t x = d.links + lb + i * ka * kb * q;
            c.drawLine(x, d.boven, x, h1);
            const QString s = t.splits1->titels.value(i);
            // The factor 2 * i + 1 gives the middle of block i in half blocks. In blocks 360 wide,
            // a title of 40 in block 1 starts at (3 * 360 - 40) / 2 = 520, which centres it on
            // 540.
            tekst(c, d.links + lb + ((2 * i + 1) * ka * kb * q - fm.horizontalAdvance(s)) / 2, d.boven + 3 * marge, s);
        }
        kop = h1;
        if (t.splits2) {
            const std::int32_t h2 = h1 + rh + 5 * marge;
            const std::int32_t y = d.boven + 8 * marge + rh;
            c.drawLine(d.links, h2, d.rechts, h2);
            tekst(c, d.links + lb - fm.horizontalAdvance(t.splitsnaam2) - 5, y, t.splitsnaam2);
            for (std::int32_t g = 0; g < t.groepen(); ++g) {
                const std::int32_t x = d.links + lb + g * ka * kb;
                c.drawLine(x, h1, x, h2);
                // The second split runs fastest through the groups: with q = 3, group 4 lies under
                // class 1 of the first split and takes title 1 of the second.
                const QString s = t.splits2->titels.value(g % q);
                tekst(c, x + (ka * kb - fm.horizontalAdvance(s)) / 2, y, s);
            }
            kop = h2;
        }
    }
    const std::int32_t koprij = kop + 3 * marge;
    tekst(c, d.links + 5, koprij, t.naam);
    const std::int32_t klassen = t.klassen();
    const std::int32_t r0 = kop + 7 * marge + rh;
    // With kop 20, marge 1, rows of 15 and 4 classes, r0 is 20 + 7 + 15 = 42 and r1 is 60 + 42 + 5
    // = 107. The total row lies between r1 and the bottom of the frame.
    const std::int32_t r1 = klassen * rh + r0 + 5 * marge;
    tekst(c, d.links + 5, r1 + 3 * marge, QStringLiteral("Total"));
    c.drawLine(d.links, r0, d.rechts, r0);
    c.drawLine(d.links, r1, d.rechts, r1);
    for (std::int32_t i = 0; i < klassen; ++i)
        tekst(c, d.links + 5, r0 + i * rh + 3 * marge, t.indeling->titels[i]);

    // The column kinds come from the current options, whereas ka comes from the last layout. The
    // two must agree, or the index below runs past the end, so a change of options has to be
    // followed by a new layout before drawing.
    const std::vector<tfrekkolom> soorten = frekkolommen(t.opties);
    for (std::int32_t g = 0; g < t.groepen(); ++g) {
        const tfrekcolumn& kol = (*t.kolommen)[g];
        for (std::int32_t k = 0; k < ka; ++k) {
            const tfrekkolom s = soorten[static_cast<std::size_t>(k)];
            const std::int32_t x = d.links + lb + (g * ka + k) * kb;
            c.drawLine(x, kop, x, d.onder);
            const QString h = frekkop(s);
            // A percentage or cumulative heading that does not fit starts at the left edge of its
            // column, so that it does not run back into the previous one. In a column of 80 the
            // limit is 70.
            if (s == tfrekkolom::aantal || fm.horizontalAdvance(h) <= kb - 10)
                rechts(c, x + kb, koprij, h);
            else
                tekst(c, x + 5, koprij, h);
            for (std::int32_t i = 0; i < klassen; ++i)
                rechts(c, x + kb, r0 + i * rh + 3 * marge, frekcel(kol, s, i, klassen));
            // Row number klassen, one past the last class, asks frekcel for the total.
            rechts(c, x + kb, r1 + 3 * marge, frekcel(kol, s, klassen, klassen));
        }
    }
    // The overall column follows the last group and exists only for a split table. It shows counts
    // alone, whatever options are on, and its line runs up through the split headers.
    if (t.gesplitst() && t.totaal) {
        const std::int32_t x = d.links + lb + t.groepen() * ka * kb;
        c.drawLine(x, d.boven, x, d.onder);
        rechts(c, x + kb, koprij, QStringLiteral("Total"));
        for (std::int32_t i = 0; i < klassen; ++i)
            rechts(c, x + kb, r0 + i * rh + 3 * marge, frekcel(*t.totaal, tfrekkolom::aantal, i, klassen));
        rechts(c, x + kb, r1 + 3 * marge, frekcel(*t.totaal, tfrekkolom::aantal, klassen, klassen));
    }
}

Tshowfrekform::Tshowfrekform(QWidget* parent) : Tweergaveform(parent), freklijst(std::make_unique<tfreklist>())
{
    setObjectName(QStringLiteral("showfrekform"));
    helpcontext = 510;
    // A picture of one pixel that is never drawn on; it only serves as the device on which the
    // screen layout is measured.
    meetbeeld_ = maakbitmap(1, 1);

    Button2 = new QPushButton(Panel1);
    Button4 = new QPushButton(Panel1);
    Button1 = new QPushButton(Panel1);
    Button3 = new QPushButton(Panel1);
    CheckBox1 = new QCheckBox(Panel1);
    CheckBox2 = new QCheckBox(Panel1);
    Button5 = new QPushButton(Panel1);
    // The order of this list is the order of the buttons in the bar, not the order of their
    // numbers.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Button2, Button4, Button1, Button3, CheckBox1, CheckBox2, Button5})
        knoppen->addWidget(w);
    // In a dialog an auto-default button would react to Enter.
    for (QPushButton* b : {Button2, Button4, Button1, Button3, Button5})
        b->setAutoDefault(false);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));
    Button5->setObjectName(QStringLiteral("Button5"));
    // The button of the base class gets a second name here and serves as the Word button.
    BitBtn1 = BitBtn2;

    maakschilderij();
    PaintBox1->setFont(kleinfont);
    PaintBox1->opverf = [this](QPainter& p) { PaintBox1Paint(p); };

    Histogram1 = weergavemenu;
    Histogram1->setObjectName(QStringLiteral("Histogram1"));
    Percentages1 = Histogram1->addAction(QStringLiteral("Percentages"));
    Percentages1->setCheckable(true);
    Cumulatief1 = Histogram1->addAction(QStringLiteral("Cumulative"));
    Cumulatief1->setCheckable(true);
    Klassen1 = Histogram1->addAction(QStringLiteral("Classes"));
    Splitsen1 = Histogram1->addAction(QStringLiteral("Divide"));
    Titel1 = Histogram1->addAction(QStringLiteral("Title..."));
    Variabele1 = Histogram1->addAction(QStringLiteral("Variable.."));
    sluitmenu();
    maakmenu(QStringLiteral("Frequency-table"));

    Button2->setText(QStringLiteral("Variable"));
    Button4->setText(QStringLiteral("Divide"));
    Button1->setText(QStringLiteral("Classes"));
    Button3->setText(QStringLiteral("Title"));
    CheckBox1->setText(QStringLiteral("Percentages"));
    CheckBox2->setText(QStringLiteral("Cumulative"));
    Button5->setText(QStringLiteral("Data plot"));
    Button5->setToolTip(QStringLiteral("To data plot"));
    BitBtn1->setToolTip(QStringLiteral("Word"));
    maakcaption();

    connect(Button1, &QPushButton::clicked, this, &Tshowfrekform::Button1Click);
    connect(Klassen1, &QAction::triggered, this, &Tshowfrekform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tshowfrekform::Button2Click);
    connect(Variabele1, &QAction::triggered, this, &Tshowfrekform::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tshowfrekform::Button3Click);
    connect(Titel1, &QAction::triggered, this, &Tshowfrekform::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tshowfrekform::Button4Click);
    connect(Splitsen1, &QAction::triggered, this, &Tshowfrekform::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tshowfrekform::Button5Click);
    // The check boxes are connected by clicked and not by toggled, so a setChecked from the code,
    // as in prepareform, does not set off the handlers.
    connect(CheckBox1, &QCheckBox::clicked, this, &Tshowfrekform::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &Tshowfrekform::CheckBox2Click);
    connect(Percentages1, &QAction::triggered, this, &Tshowfrekform::Percentages1Click);
    connect(Cumulatief1, &QAction::triggered, this, &Tshowfrekform::Cumulatief1Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Tshowfrekform::BitBtn4Click);
    connect(BitBtn1, &QToolButton::clicked, this, &Tshowfrekform::BitBtn1Click);
    resize(760, 520);
}

Tshowfrekform::~Tshowfrekform() = default;

void Tshowfrekform::maakcaption()
{
    setWindowTitle(QStringLiteral("Frequency-table | ") + (huidigesetup ? huidigesetup->geefcaption() : QString()));
}

// Gathers what a table needs without copying the counts. The pointers belong to this window and to
// the current data set, so the result must be used before a new count, new classes or a new split
// replaces them.
tfrektabel Tshowfrekform::tabel() const
{
    tfrektabel t;
    t.indeling = indeling.get();
    if (indeling && indeling->eigenaar)
        t.naam = indeling->eigenaar->naam;
    t.opties = {CheckBox1->isChecked(), CheckBox2->isChecked()};
    t.titel = titel;
    t.kolommen = freklijst.get();
    t.totaal = totaalkolom.get();
    // The split counts only if a total column was made as well, so a data set split after the
    // count does not get headers the counts cannot fill.
    if (huidigesetup && huidigesetup->gesplitst && huidigesetup->indeling1 && totaalkolom) {
        const tsetup& s = *huidigesetup;
        t.splits1 = s.indeling1.get();
        if (s.indeling1->eigenaar)
            t.splitsnaam1 = s.indeling1->eigenaar->naam;
        t.splits2 = s.indeling2.get();
        if (s.indeling2 && s.indeling2->eigenaar)
            t.splitsnaam2 = s.indeling2->eigenaar->naam;
    }
    // A table counted before the split changed is shown as it was counted.
    if (freklijst && freklijst->Count() != t.groepen()) {
        // A single counted column can still be shown as an undivided table. Any other mismatch
        // leaves no columns at all, and teken and exportuitvoer then do nothing: with 6 groups
        // counted and a split that now gives 4, kolommen becomes null.
        t.splits1 = t.splits2 = nullptr;
        if (freklijst->Count() != 1)
            t.kolommen = nullptr;
    }
    return t;
}

void Tshowfrekform::maakuitvoer()
{
    if (!huidigesetup || !indeling)
        return;
    // Can throw RangeError; the callers that bring in other classes or another variable catch it
    // and go back to the old ones.
    frekberekenen(*huidigesetup, *indeling, freklijst, totaalkolom);
}

// Lays the table out for the given device and keeps the result in the fields that teken reads. The
// fields are written only after frekposities has returned, so a layout that throws leaves the
// previous one whole.
void Tshowfrekform::posities(QPaintDevice* apparaat, std::int32_t bovenaan, bool print)
{
    showfrekform = this;
    const tfrektabel t = tabel();
    // Only integer and number variables have classes to design, so for other kinds the Classes
    // button is hidden.
    const bool klassen = t.indeling && t.indeling->eigenaar &&
                         (t.indeling->eigenaar->soort == soortInteger || t.indeling->eigenaar->soort == soortNumber);
    Button1->setVisible(klassen);
    const tapparaatmaat maat(apparaat);
    const tfrekindeling d =
        frekposities(maat, PaintBox1->font(), t, ScrollBox1->viewport()->width(), marge, bovenaan, print);
    kolomaantal = d.kolomaantal;
    links = d.links;
    rechts = d.rechts;
    onder = d.onder;
    boven = d.boven;
    labelbreedte = d.labelbreedte;
    kolombreedte = d.kolombreedte;
    regelhoogte = d.regelhoogte;
    // Called last, so that the hook finds the new measures in the fields.
    if (naposities)
        naposities(print);
}

void Tshowfrekform::teken(QPainter& canvas) const
{
    const tfrektabel t = tabel();
    if (!t.kolommen || !t.indeling)
        return;
    // Rebuilds the layout from the stored fields, so a repaint costs no new measuring. They must
    // come from a posities call for the same device as the canvas.
    tfrekindeling d;
    d.kolomaantal = kolomaantal;
    d.links = links;
    d.rechts = rechts;
    d.onder = onder;
    d.boven = boven;
    d.labelbreedte = labelbreedte;
    d.kolombreedte = kolombreedte;
    d.regelhoogte = regelhoogte;
    tekenfrektabel(canvas, t, d, marge);
}

void Tshowfrekform::prepareform()
{
    if (sluiten)
        return;
    eerstestappen();
    // The profile first, so the layout counts only the columns that can show.
    if (!schakelaar(sw::selbol_frek_percentages))
        CheckBox1->setChecked(false);
    if (!schakelaar(sw::selbol_frek_cumulatief))
        CheckBox2->setChecked(false);
    // The screen uses a margin unit of 1; this also undoes the larger unit set by afdrukken.
    marge = 1;
    try {
        posities(&meetbeeld_, 0, false);
    } catch (const std::exception&) {
        // A layout beyond the int32 range keeps the previous one.
    }
    // The space left of the frame is repeated on its right: with links 10 and rechts 410 the box
    // becomes 421 wide.
    std::int32_t breedte = rechts + 1 + links;
    if (!titel.isEmpty()) {
        // A title wider than the table widens the box, as it would be cut off otherwise.
        const tapparaatmaat maat(&meetbeeld_);
        breedte = std::max(breedte, maat.breedte(titelfont(PaintBox1->font()), titel));
    }
    // The frame's bottom line, drawn at onder with a pen 2 wide, stays inside the box.
    PaintBox1->setFixedSize(std::max(1, breedte), std::max(1, onder + 2));
    const bool soort = indeling && indeling->eigenaar &&
                       (indeling->eigenaar->soort == soortInteger || indeling->eigenaar->soort == soortNumber);
    Button1->setVisible(soort);
    // The check boxes hold the state that tabel reads; the menu items only follow them.
    Percentages1->setChecked(CheckBox1->isChecked());
    Cumulatief1->setChecked(CheckBox2->isChecked());
    const bool procenten = schakelaar(sw::selbol_frek_percentages);
    const bool cumulatief = schakelaar(sw::selbol_frek_cumulatief);
    CheckBox1->setVisible(procenten);
    Percentages1->setVisible(procenten);
    CheckBox2->setVisible(cumulatief);
    Cumulatief1->setVisible(cumulatief);
}

void Tshowfrekform::PaintBox1Paint(QPainter& p)
{
    if (onzichtbaar)
        return;
    p.setFont(PaintBox1->font());
    teken(p);
}

void Tshowfrekform::herteken()
{
    // The layout goes first, because the paint that follows takes its measures and column count
    // from it.
    prepareform();
    PaintBox1->update();
}

void Tshowfrekform::resizeEvent(QResizeEvent* e)
{
    Tweergaveform::resizeEvent(e);
    // The layout depends on the width of the viewport, so each new size needs a new one.
    prepareform();
}

void Tshowfrekform::Button1Click()
{
    if (!indeling || !indeling->eigenaar)
        return;
    // The design dialog works on a copy, so cancelling leaves the current classes and counts as
    // they were.
    auto kopie = tindeling::createcopy(*indeling);
    kopie->eigenaar = indeling->eigenaar;
    if (!ontwerpklassen(kopie, *kopie->eigenaar))
        return;
    auto oud = std::move(indeling);
    indeling = std::move(kopie);
    try {
        maakuitvoer();
    } catch (const RangeError& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtError, mbOK);
        // With the old classes back the table is counted again, so that classes and counts belong
        // together whatever the failed count left behind.
        indeling = std::move(oud);
        maakuitvoer();
    }
    herteken();
}

void Tshowfrekform::Button2Click()
{
    if (!kiesvariabelen({QStringLiteral("Frequency-table"), soortenmasker2, 1, false, false}))
        return;
    if (!huidigevariabele || !huidigesetup)
        return;
    // The variable is brought up to date before its classes are copied and counted.
    huidigesetup->bijwerkenvariabele(*huidigevariabele);
    auto nieuw = tindeling::createcopy(huidigevariabele->indeling());
    nieuw->eigenaar = huidigevariabele;
    auto oud = std::move(indeling);
    indeling = std::move(nieuw);
    try {
        maakuitvoer();
    } catch (const RangeError& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtError, mbOK);
        // Same way back as in Button1Click: the old classes return and are counted anew.
        indeling = std::move(oud);
        maakuitvoer();
    }
    herteken();
}

void Tshowfrekform::Button3Click()
{
    if (!vraagtitel(QStringLiteral("Title for frequency table"), QStringLiteral("Title"), false))
        return;
    herteken();
}

void Tshowfrekform::Button4Click()
{
    if (!splitsen(false))
        return;
    // Counting comes before the layout, because tabel compares the number of counted groups with
    // the split and drops the split headers when they differ. The caption is renewed last, since
    // it is taken from the data set that has just been split.
    maakuitvoer();
    herteken();
    maakcaption();
}

void Tshowfrekform::CheckBox1Click()
{
    Percentages1->setChecked(CheckBox1->isChecked());
    herteken();
}

void Tshowfrekform::CheckBox2Click()
{
    Cumulatief1->setChecked(CheckBox2->isChecked());
    herteken();
}

void Tshowfrekform::Percentages1Click()
{
    // The menu item passes its click on to the check box, and CheckBox1Click then copies the box's
    // state back to the item, so the two cannot drift apart.
    CheckBox1->setChecked(!CheckBox1->isChecked());
    CheckBox1Click();
}

void Tshowfrekform::Cumulatief1Click()
{
    CheckBox2->setChecked(!CheckBox2->isChecked());
    CheckBox2Click();
}

void Tshowfrekform::afdrukken()
{
    if (!printentoegestaan())
        return;
    QPrinter& printer = runprinter();
    {
        // The painter lives in its own block, so that the print job is finished before the screen
        // layout is restored.
        QPainter p(&printer);
        if (p.isActive()) {
            // Scales the gaps with the printer: 600 dots per inch gives a unit of 15 where the
            // screen has 1.
            marge = printer.logicalDpiY() / 40;
            // Tied to the printer, the font has its point size worked out at the printer's
            // resolution, so text and layout match.
            p.setFont(QFont(PaintBox1->font(), &printer));
            posities(&printer, 0, true);
            teken(p);
        }
    }
    // The fields now hold the printer's measures; without this the next repaint would draw the
    // screen table with them.
    prepareform();
}

void Tshowfrekform::BitBtn4Click()
{
    Tprintselform kiezer(this);
    if (kiezer.exec() != mrOk)
        return;
    // Zero means the printer; other values are passed on as the destination for exportuitvoer.
    if (uitvoernaar == 0)
        afdrukken();
    else
        exportuitvoer(uitvoernaar, false, true);
    PaintBox1->update();
}

void Tshowfrekform::BitBtn1Click()
{
    exportuitvoer(3, false, true);
}

// Destinations 1 and 2 go out as text lines through printselform, 3 goes to Word, and other values
// send nothing. Without counted columns or classes it returns before the cursor changes.
void Tshowfrekform::exportuitvoer(std::int32_t bestemming, bool metomschrijving, bool sluitbestand)
{
    const tfrektabel t = tabel();
    if (!t.kolommen || !t.indeling)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // From here on tabel is the local export table and hides the method of that name, which is
        // why t is fetched first.
        std::unique_ptr<ttabel> tabel = frekexporttabel(t);
        if (bestemming == 1 || bestemming == 2) {
            tabel->naartekst();
            if (!printselform)
                printselform = new Tprintselform;
            QStringList& regels = printselform->Memo1.Lines;
            regels.clear();
            regels << (huidigesetup ? huidigesetup->geefcaption() : QString());
            const QString omschrijving =
                metomschrijving && indeling && indeling->eigenaar ? indeling->eigenaar->geefomschrijving() : QString();
            // The description gets a line of its own, after the variable's name and a tab, only if
            // it was asked for and is not empty.
            if (!omschrijving.isEmpty())
                regels << indeling->eigenaar->naam + QChar('\t') + omschrijving;
            regels << QString();
            regels << tabel->regels;
            uitvoernaar = bestemming;
            printselform->doit(sluitbestand);
        } else if (bestemming == 3) {
            tabel->naarword();
        }
    } catch (...) {
        // Override cursors are stacked, so each way out must restore exactly once; the exception
        // then goes on to the caller.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

// Only the data window, with the data-analysis set current, offers this. While the launcher's
// swap has moved the data-plot set into huidigesetup, tweedesetup is empty and is written over
// when the swap ends: a caller that shows this button then would lose the table.
void Tshowfrekform::Button5Click()
{
    if (melding(QStringLiteral("Export frequency table to data plot"), QString(), mtConfirmation, mbYesNoCancel) !=
        mrYes)
        return;
    // Unsaved changes in the data-plot set are asked about before it is replaced.
    if (tweedesetup && !setupbewaren(tweedesetup))
        return;
    // The editor is put away before the second data set is replaced and shown again only
    // afterwards, so it is not open on a set that is being exchanged. In between, done closes this
    // window with a result that tells the caller about the other data set.
    verdwijneditor();
    tweedesetup = frekdataset(tabel(), vrijebestandsnaam(QStringLiteral("Freq.")));
    done(mrAnderedataset);
    showeditor();
}

// Opens the table as a modal window for the first variable handed over and returns its result. It
// returns mrNone without opening when there is no variable or data set, or when the count fails.
int startfrekwentietabel(toverdracht& o)
{
    if (o.variabelen.empty() || !huidigesetup)
        return mrNone;
    auto venster = std::make_unique<Tshowfrekform>();
    venster->onzichtbaar = 0;
    if (!o.indelingen.empty() && o.indelingen.front()) {
        // Classes that were handed over are moved into the window, which leaves the caller's entry
        // empty; otherwise the variable's own classes are copied.
        venster->indeling = std::move(o.indelingen.front());
    } else {
        venster->indeling = tindeling::createcopy(o.variabelen.front()->indeling());
        venster->indeling->eigenaar = o.variabelen.front();
    }
    venster->huidigevariabele = o.variabelen.front();
    venster->variabelen = {o.variabelen.front()};
    huidigesetup->bijwerkenvariabele(*o.variabelen.front());
    try {
        // The count comes before the window is shown, so a range error gives a message and no
        // empty window.
        venster->maakuitvoer();
    } catch (const RangeError& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtError, mbOK);
        return mrNone;
    }
    venster->titel.clear();
    if (!o.venstercaption.isEmpty())
        venster->setWindowTitle(o.venstercaption);
    // Needs the counts and the title, and comes before verbergonderdelen because it sets the
    // visibility of several buttons itself.
    venster->prepareform();
    venster->verbergonderdelen(o.verbergen);
    return venster->exec();
}

} // namespace pm
