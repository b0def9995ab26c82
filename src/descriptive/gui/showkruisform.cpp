/*
 * Shows two variables' class definitions as cross tables with chi-square lines and sends the
 * result to the screen, printer, Word, a text file or the tree window. Work flows one way:
 * zetopties copies the controls into the model `kruis`, the model counts or rebuilds its tables,
 * and naarcanvas measures, places and draws them into `beeld`. An option click keeps the counts
 * and rebuilds only the tables, while new classes, variables or a new division go through
 * maakuitvoer and are counted again. prepareform comes before maakuitvoer when the division or the
 * variables change, because it shows or hides controls whose state zetopties reads. Screen and
 * printer store their measures in the same table objects, so each measures before it draws.
 */
#include "descriptive/gui/showkruisform.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/errors.h"
#include "core/gui/naamlijstitems.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/weergaven.h"
#include "descriptive/gui/tabelboomform.h"
#include "descriptive/vulmat.h"
#include "output/gui/abortform.h"
#include "output/gui/drukker.h"
#include "output/gui/printselform.h"
#include "output/gui/richviewform.h"
#include "output/woordform.h"
#include "stattests/gui/tweevar.h"

namespace pm {

namespace {

// Without a settings object the switch counts as on, so the chi-square option is then offered.
bool simchikwadraat()
{
    return !instelling || instelling->aan(sw::selbol_sim_chikwadraat);
}
// False as well when there is no current setup; the window then behaves as undivided.
bool gesplitst()
{
    return huidigesetup && huidigesetup->gesplitst;
}

// Each button's id is its position in `items`, so the checked id can serve directly as the option
// index in the model. `items` must not be empty, since button 0 is checked at the end to give the
// group a choice from the start. The button group is handed back through `knoppen` and is owned by
// the group box, so it goes when the box goes.
QGroupBox* radiogroep(QWidget* ouder, const QString& naam, const QStringList& items, QButtonGroup*& knoppen)
{
    auto* groep = new QGroupBox(ouder);
    groep->setObjectName(naam);
    knoppen = new QButtonGroup(groep);
    auto* kolom = new QVBoxLayout(groep);
    kolom->setContentsMargins(4, 4, 4, 4);
    kolom->setSpacing(1);
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], groep);
        knoppen->addButton(r, i);
        kolom->addWidget(r);
    }
    knoppen->button(0)->setChecked(true);
    return groep;
}

// Takes y as the top of the text, whereas drawText at a point wants the baseline. With an ascent
// of 12, a y of 100 draws on baseline 112.
void tekst(QPainter& c, std::int32_t x, std::int32_t y, const QString& t)
{
    c.drawText(QPoint(x, y + c.fontMetrics().ascent()), t);
}

// Gives the layout functions the size, row height and presence of a title of each table. The
// tables must have been measured on the target device first. The order is kept, so place i in a
// layout belongs to table i.
std::vector<tkruismaat> maten(const std::vector<std::unique_ptr<ttabel>>& tabellen)
{
    std::vector<tkruismaat> m;
    for (const auto& t : tabellen)
        m.push_back({t->totalebreedte, t->totalehoogte, t->regelhoogte, !t->titel.isEmpty()});
    return m;
}

} // namespace

Tshowkruisform::Tshowkruisform(QWidget* parent) : Tweergaveform(parent)
{
    setObjectName(QStringLiteral("showkruisform"));
    helpcontext = 930;
    Panel1->setFixedWidth(150); // room for the longest option texts

    Button2 = new QPushButton(Panel1);
    Button5 = new QPushButton(Panel1);
    button4 = new QPushButton(Panel1);
    button3 = new QPushButton(Panel1);
    Button1 = new QPushButton(Panel1);
    Button6 = new QPushButton(Panel1);
    CheckBox2 = new QCheckBox(Panel1);
    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    RadioGroup2 = radiogroep(
        Panel2, QStringLiteral("RadioGroup2"),
        {QStringLiteral("Tables separately"), QStringLiteral("Rows divided"), QStringLiteral("Columns divided")},
        groepknoppen);
    CheckBox1 = new QCheckBox(Panel2);
    auto* paneel = new QVBoxLayout(Panel2);
    paneel->setContentsMargins(0, 0, 0, 0);
    paneel->addWidget(RadioGroup2);
    paneel->addWidget(CheckBox1);
    RadioGroup1 = radiogroep(Panel1, QStringLiteral("RadioGroup1"),
                             {QStringLiteral("Counts"), QStringLiteral("Row percentages"),
                              QStringLiteral("Column percentages"), QStringLiteral("Total percentages")},
                             inhoudknoppen);
    // The order of this list is the order in which the controls are added to the panel, regardless
    // of the order of creation above.
    for (QWidget* w : std::initializer_list<QWidget*>{Button2, Button5, button4, button3, Button1, Button6, CheckBox2,
                                                      Panel2, RadioGroup1})
        knoppen->addWidget(w);
    // In a dialog, Enter would otherwise press one of these buttons.
    for (QPushButton* b : {Button2, Button5, button4, button3, Button1, Button6})
        b->setAutoDefault(false);

    maakschilderij();
    // This font is also the table font: tabelfont reads it back from the paint box for measuring,
    // drawing and printing.
    PaintBox1->setFont(kleinfont);
    PaintBox1->opverf = [this](QPainter& p) {
        if (!beeld.isNull())
            p.drawImage(0, 0, beeld);
    };

    Kruistabel1 = weergavemenu;
    rijindeling1 = Kruistabel1->addAction(QString());
    colindeling1 = Kruistabel1->addAction(QString());
    Chikwadraat1 = Kruistabel1->addAction(QStringLiteral("Chi-square"));
    Splitsen1 = Kruistabel1->addAction(QStringLiteral("Divide"));
    Titel1 = Kruistabel1->addAction(QStringLiteral("Title..."));
    Variabelen1 = Kruistabel1->addAction(QStringLiteral("Variables..."));
    sluitmenu();
    maakmenu(QStringLiteral("Contingency table"));
    InhoudCel1 = MainMenu1->addMenu(QStringLiteral("Content"));
    // The positions here must match the button ids of RadioGroup1, because InhoudClick selects the
    // radio button with the same number. Item 2, "Column percentages", checks button 2, which
    // becomes celinhoud 2.
    const char* const inhoud[] = {"Counts", "Row percentages", "Column percentages", "Total percentages"};
    for (int i = 0; i < 4; ++i) {
        inhouditems[i] = InhoudCel1->addAction(QString::fromLatin1(inhoud[i]));
        inhouditems[i]->setData(i);
        connect(inhouditems[i], &QAction::triggered, this, [this, i] { InhoudClick(i); });
    }
    Groeperen1 = MainMenu1->addMenu(QStringLiteral("Tables"));
    // Same rule as for the content menu: the position is the button id in RadioGroup2 and ends up
    // as kruis.groepering.
    const char* const groep[] = {"Tables separately", "Rows divided", "Columns divided"};
    for (int i = 0; i < 3; ++i) {
        groepitems[i] = Groeperen1->addAction(QString::fromLatin1(groep[i]));
        groepitems[i]->setData(i);
        connect(groepitems[i], &QAction::triggered, this, [this, i] { GroeperenClick(i); });
    }
    Groeperen1->addSeparator();
    Subtotalen1 = Groeperen1->addAction(QStringLiteral("Subtotals"));

    Button2->setText(QStringLiteral("Variables"));
    Button5->setText(QStringLiteral("Divide"));
    Button1->setText(QStringLiteral("Title"));
    Button6->setText(QStringLiteral("Table and tree"));
    CheckBox2->setText(QStringLiteral("Chi-square"));
    RadioGroup2->setTitle(QStringLiteral("Tables"));
    CheckBox1->setText(QStringLiteral("Subtotals"));
    BitBtn2->setToolTip(QStringLiteral("Word"));
    // No class definitions are set yet, so this hides both class buttons and their menu items
    // until maakuitvoer has run.
    klasseknoppen();
    maakcaption();

    // idClicked and clicked fire on a user's click and not on setChecked. Code can therefore set
    // the controls without starting a rebuild, and the menu handlers that do so start the rebuild
    // themselves, once.
    connect(groepknoppen, &QButtonGroup::idClicked, this, [this] { RadioGroupClick(); });
    connect(inhoudknoppen, &QButtonGroup::idClicked, this, [this] { RadioGroupClick(); });
    connect(CheckBox1, &QCheckBox::clicked, this, &Tshowkruisform::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &Tshowkruisform::CheckBox2Click);
    connect(Subtotalen1, &QAction::triggered, this, &Tshowkruisform::Subtotalen1Click);
    connect(Chikwadraat1, &QAction::triggered, this, &Tshowkruisform::Chikwadraat1Click);
    connect(Button1, &QPushButton::clicked, this, &Tshowkruisform::Button1Click);
    connect(Titel1, &QAction::triggered, this, &Tshowkruisform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tshowkruisform::Button2Click);
    connect(Variabelen1, &QAction::triggered, this, &Tshowkruisform::Button2Click);
    connect(Button5, &QPushButton::clicked, this, &Tshowkruisform::Button5Click);
    connect(Splitsen1, &QAction::triggered, this, &Tshowkruisform::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &Tshowkruisform::Button6Click);
    connect(button4, &QPushButton::clicked, this, &Tshowkruisform::rijklassenClick);
    connect(rijindeling1, &QAction::triggered, this, &Tshowkruisform::rijklassenClick);
    connect(button3, &QPushButton::clicked, this, &Tshowkruisform::kolomklassenClick);
    connect(colindeling1, &QAction::triggered, this, &Tshowkruisform::kolomklassenClick);
    connect(BitBtn4, &QToolButton::clicked, this, &Tshowkruisform::naarrichview);
    connect(BitBtn2, &QToolButton::clicked, this, &Tshowkruisform::exportnaarword);
    resize(760, 520);
}

Tshowkruisform::~Tshowkruisform() = default;

// checkedId gives -1 when no button is checked; that is read as the first option.
int Tshowkruisform::radiogroup1() const
{
    return std::max(0, inhoudknoppen->checkedId());
}
int Tshowkruisform::radiogroup2() const
{
    return std::max(0, groepknoppen->checkedId());
}
// An index without a button is ignored and the present choice stays.
void Tshowkruisform::zetradiogroup1(int index)
{
    if (QAbstractButton* b = inhoudknoppen->button(index))
        b->setChecked(true);
}
void Tshowkruisform::zetradiogroup2(int index)
{
    if (QAbstractButton* b = groepknoppen->button(index))
        b->setChecked(true);
}

QFont Tshowkruisform::tabelfont() const
{
    return PaintBox1->font();
}

void Tshowkruisform::maakcaption()
{
    setWindowTitle(QStringLiteral("Contingency table | ") + (huidigesetup ? huidigesetup->geefcaption() : QString()));
}

// Captions and visibility flags come from the model, so this runs again after each maakuitvoer. A
// class button needs both a definition and the model's flag to be visible.
void Tshowkruisform::klasseknoppen()
{
    button4->setText(kruis.rijknop.caption);
    button4->setVisible(kruis.rijindeling && kruis.rijknop.zichtbaar);
    rijindeling1->setText(kruis.rijknop.menucaption);
    rijindeling1->setVisible(kruis.rijindeling && kruis.rijknop.zichtbaar);
    button3->setText(kruis.kolomknop.caption);
    button3->setVisible(kruis.kolomindeling && kruis.kolomknop.zichtbaar);
    colindeling1->setText(kruis.kolomknop.menucaption);
    colindeling1->setVisible(kruis.kolomindeling && kruis.kolomknop.zichtbaar);
}

// Divided and undivided data have different options: divided shows the grouping controls,
// undivided shows the cell content, the chi-square box and an enabled "Table and tree". The
// caption is renewed too, since it comes from the setup.
void Tshowkruisform::prepareform()
{
    const bool s = gesplitst();
    InhoudCel1->menuAction()->setVisible(!s);
    RadioGroup1->setVisible(!s);
    Groeperen1->menuAction()->setVisible(s);
    Panel2->setVisible(s);
    Button6->setEnabled(!s);
    CheckBox2->setVisible(!s && simchikwadraat());
    if (huidigesetup) {
        if (kruis.rijindeling && kruis.rijindeling->eigenaar)
            huidigesetup->bijwerkenvariabele(*kruis.rijindeling->eigenaar);
        if (kruis.kolomindeling && kruis.kolomindeling->eigenaar)
            huidigesetup->bijwerkenvariabele(*kruis.kolomindeling->eigenaar);
    }
    eerstestappen();
    maakcaption();
    // The group that was just hidden goes back to its first option, so a choice the user can no
    // longer see does not stay in force. After dividing a table that showed row percentages (1),
    // the content is counts (0) again.
    if (s) {
        zetradiogroup1(0);
        kruis.celinhoud = 0;
    } else {
        zetradiogroup2(0);
        kruis.groepering = 0;
    }
    // A first setting that looks at the division alone; naarcanvas narrows it once the grouping is
    // known.
    CheckBox1->setEnabled(s);
    if (!s)
        CheckBox1->setChecked(false);
}

// Runs at the start of both tabellenmaken and maakuitvoer. The controls win: a celinhoud,
// groepering or subtotalen written straight into `kruis` is overwritten here, so a value that must
// last has to be set on the control.
void Tshowkruisform::zetopties()
{
    kruis.celinhoud = radiogroup1();
    kruis.groepering = radiogroup2();
    kruis.subtotalen = CheckBox1->isChecked();
    // Hidden explicitly, not merely because the window is not shown (the batch dialog's view).
    kruis.chizichtbaar = !CheckBox2->isHidden();
    kruis.chiaangevinkt = CheckBox2->isChecked();
    kruis.simchikwadraat = simchikwadraat();
}

// Without counts only the options are stored, and the next maakuitvoer builds the tables.
void Tshowkruisform::tabellenmaken()
{
    zetopties();
    if (kruis.kruislijst)
        kruis.tabellenmaken();
}

// Does not draw; the caller follows with naarcanvas. Without a setup nothing changes. The class
// buttons are refreshed after a RangeError too, since the model may have changed by then.
void Tshowkruisform::maakuitvoer()
{
    if (!huidigesetup)
        return;
    zetopties();
    try {
        kruis.maakuitvoer(*huidigesetup);
    } catch (const RangeError& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtError, mbOK);
    }
    klasseknoppen();
}

// Works in two passes: measure the tables on a scratch image, let kruisscherm place them, then
// draw on an image of the size it returned. Without counts it returns at once, which also makes it
// harmless during a resize before the first count.
void Tshowkruisform::naarcanvas()
{
    if (!kruis.kruislijst || kruis.kruislijst->Count() == 0)
        return;
    // Subtotals need rows or columns divided: with groepering 0 (tables separately) the box is
    // disabled, with 1 or 2 on divided data it is enabled.
    CheckBox1->setEnabled(gesplitst() && kruis.groepering != 0);
    // One pixel is enough, as this image serves only to measure fonts. It comes from the same
    // maakbitmap as the final picture so that both have the same font metrics.
    QImage meet = maakbitmap(1, 1);
    std::int32_t titelhoogte = 0;
    if (!titel.isEmpty())
        titelhoogte = QFontMetrics(grootfont, &meet).height();
    {
        QPainter p(&meet);
        p.setFont(tabelfont());
        for (auto& t : kruis.tabellen) {
            t->dikkepen = 2;
            t->dunnepen = 1;
            t->meten(p);
        }
    }
    // maximumViewportSize is the viewport as if no scroll bars were shown, so the layout does not
    // depend on the bars left by the previous one.
    const QSize client = ScrollBox1->maximumViewportSize();
    scherm = kruisscherm(titelhoogte, maten(kruis.tabellen), static_cast<std::int32_t>(kruis.chiregels.size()),
                         client.width(), client.height(), ScrollBox1->height());
    // The layout decides whether a bar is needed; switching the others off keeps Qt from adding
    // one on its own.
    ScrollBox1->setHorizontalScrollBarPolicy(scherm.horbalk ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(scherm.vertbalk ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // At least 1 by 1, because an image with a zero side is null and cannot be painted on.
    QImage nieuw = maakbitmap(std::max(1, scherm.beeldbreedte), std::max(1, scherm.beeldhoogte));
    nieuw.fill(Qt::white);
    {
        // The block ends the painter before the image is moved into `beeld`; a painter must not
        // outlive or lose the image it paints on.
        QPainter p(&nieuw);
        std::int32_t h = 0;
        tekentitel(p, nieuw.width(), titel, h);
        p.setFont(tabelfont());
        for (std::size_t i = 0; i < kruis.tabellen.size(); ++i) {
            ttabel& t = *kruis.tabellen[i];
            t.dikkepen = 3;
            t.dunnepen = 1;
            t.tekenen(scherm.x0, scherm.tabely[i], p);
        }
        p.setPen(Qt::black);
        // With chiy 300 and chiregelhoogte 16, the third line (i = 2) has its top at 332.
        for (int i = 0; i < kruis.chiregels.size(); ++i)
            tekst(p, scherm.x0, scherm.chiy + i * scherm.chiregelhoogte, kruis.chiregels[i]);
    }
    beeld = std::move(nieuw);
    if (PaintBox1->size() != beeld.size())
        PaintBox1->resize(beeld.size());
    PaintBox1->update();
}

// For changes that leave the counts valid: content, grouping, subtotals and chi-square.
void Tshowkruisform::opnieuw()
{
    tabellenmaken();
    naarcanvas();
}

// The placing depends on the size of the scroll box, so the picture is laid out again after the
// frame has handled the resize.
void Tshowkruisform::resizeEvent(QResizeEvent* e)
{
    Tweergaveform::resizeEvent(e);
    naarcanvas();
}

// Sends the window caption, the tables in order and then the chi-square lines, and shows the
// viewer last. Without a viewer nothing happens.
void Tshowkruisform::naarrichview()
{
    if (!richviewform)
        return;
    richviewform->zendlijst({windowTitle()});
    for (auto& t : kruis.tabellen)
        richviewform->zendtabel(*t);
    if (!kruis.chiregels.isEmpty())
        richviewform->zendlijst(kruis.chiregels);
    richviewform->show();
}

// The first table that reports failure ends the export, so the later tables and the chi-square
// lines are not sent.
void Tshowkruisform::exportnaarword()
{
    for (auto& t : kruis.tabellen)
        if (!t->naarword())
            return;
    if (kruis.chiregels.isEmpty())
        return;
    // The Word form is created on first need and kept in the global for later exports.
    if (!woordform)
        woordform = std::make_unique<TwoordForm>();
    woordform->lijstnaarword(kruis.chiregels);
}

// Having no tables counts as success and starts no job. The lambda draws page `nr` and returns
// whether another page follows.
bool Tshowkruisform::exportnaarprinter()
{
    if (!printentoegestaan())
        return false;
    if (kruis.tabellen.empty())
        return true;
    tqprinterpaginas drukker(runprinter());
    // Declared outside the lambda because page 0 fills it and the later pages read it.
    tkruispaginas plekken;
    const tafdrukuitkomst uitkomst = drukpaginas(drukker, [&](int nr) {
        QPainter& p = drukker.painter();
        // Measuring needs the printer's painter, which is used here inside the job, so it is done
        // on the first page. The font is rebuilt for the painter's device to get its metrics at
        // the printer's resolution.
        if (nr == 0) {
            p.setFont(QFont(tabelfont(), p.device()));
            for (auto& t : kruis.tabellen) {
                t->dikkepen = 4;
                t->dunnepen = 1;
                t->meten(p);
            }
            plekken = kruispaginas(maten(kruis.tabellen), static_cast<std::int32_t>(kruis.chiregels.size()),
                                   p.viewport().height());
        }
        // The last page is found by looking at all tables and lines, not just those on this page.
        // With items on pages 0 and 2, page 1 draws nothing but still returns true, and page 2
        // returns false and ends the job.
        int laatste = 0;
        for (std::size_t i = 0; i < plekken.tabellen.size(); ++i) {
            laatste = std::max(laatste, plekken.tabellen[i].pagina);
            if (plekken.tabellen[i].pagina == nr)
                kruis.tabellen[i]->tekenen(0, plekken.tabellen[i].y, p);
        }
        p.setPen(Qt::black);
        for (int i = 0; i < static_cast<int>(plekken.chiregels.size()); ++i) {
            laatste = std::max(laatste, plekken.chiregels[static_cast<std::size_t>(i)].pagina);
            if (plekken.chiregels[static_cast<std::size_t>(i)].pagina == nr)
                tekst(p, 0, plekken.chiregels[static_cast<std::size_t>(i)].y, kruis.chiregels[i]);
        }
        return nr < laatste;
    });
    // The tables still hold the printer's measures, so the screen picture is measured and drawn
    // anew, also after a job that was aborted or failed.
    naarcanvas();
    return uitkomst == tafdrukuitkomst::klaar;
}

// Makes one doit call per table. The shared memo is cleared each time and refilled with the
// caption, an empty line, the table's text and all chi-square lines, so with three tables the
// caption and chi-square lines are written three times.
void Tshowkruisform::exportkruistabelbestand(bool sluitbestand)
{
    if (!printselform)
        printselform = new Tprintselform;
    for (auto& t : kruis.tabellen) {
        // Must come before t->regels is read below, as it turns the table into those text lines.
        t->naartekst();
        QStringList& regels = printselform->Memo1.Lines;
        regels.clear();
        regels << (huidigesetup ? huidigesetup->geefcaption() : QString()) << QString();
        regels << t->regels;
        regels << kruis.chiregels;
        printselform->doit(sluitbestand);
    }
}

void Tshowkruisform::RadioGroupClick()
{
    opnieuw();
}

void Tshowkruisform::CheckBox1Click()
{
    opnieuw();
}

void Tshowkruisform::CheckBox2Click()
{
    opnieuw();
}

void Tshowkruisform::InhoudClick(int tag)
{
    zetradiogroup1(tag);
    opnieuw();
}

void Tshowkruisform::GroeperenClick(int tag)
{
    zetradiogroup2(tag);
    RadioGroupClick();
}

void Tshowkruisform::Subtotalen1Click()
{
    // A disabled box stays as it is, as a click on it would.
    if (!CheckBox1->isEnabled())
        return;
    CheckBox1->setChecked(!CheckBox1->isChecked());
    opnieuw();
}

void Tshowkruisform::Chikwadraat1Click()
{
    CheckBox2->setChecked(!CheckBox2->isChecked());
    opnieuw();
}

// A title changes neither counts nor tables, so redrawing is enough; naarcanvas reserves its
// height.
void Tshowkruisform::Button1Click()
{
    if (!vraagtitel(QStringLiteral("Title for contingency table"), QStringLiteral("Title"), false))
        return;
    naarcanvas();
}

// Takes the model's own pointer by reference, so that ontwerpklassen works on the definition
// `kruis` holds. Other classes mean other counts, hence maakuitvoer and not opnieuw. When the
// design is not accepted, nothing is recounted.
void Tshowkruisform::klassen(std::unique_ptr<tindeling>& indeling)
{
    if (!indeling || !indeling->eigenaar)
        return;
    if (!ontwerpklassen(indeling, *indeling->eigenaar))
        return;
    maakuitvoer();
    naarcanvas();
}

void Tshowkruisform::rijklassenClick()
{
    klassen(kruis.rijindeling);
}
void Tshowkruisform::kolomklassenClick()
{
    klassen(kruis.kolomindeling);
}

// Offers the present row and column variable as the starting choice. Unless the dialog ends with
// OK and two variables, the table stays as it was.
void Tshowkruisform::Button2Click()
{
    if (!tweevarform || !huidigesetup)
        return;
    Ttweevarform& t = *tweevarform;
    tvariabele* rij = kruis.rijindeling ? kruis.rijindeling->eigenaar : nullptr;
    tvariabele* kolom = kruis.kolomindeling ? kruis.kolomindeling->eigenaar : nullptr;
    t.eerstevariabele = rij;
    t.tweedevariabele = kolom;
    t.modus = 1;
    tnaamlijst lijst;
    huidigesetup->vulvariabelen(lijst, true, soortenmasker2, 1);
    vullijst(*t.ListBox1, lijst);
    if (t.exec() != mrOk || !t.eerste() || !t.tweede())
        return;
    // A copy keeps class changes made in this window away from the variable's own definition. The
    // owner has to be set, because klassen and prepareform skip a definition without one.
    auto kopie = [](tvariabele& v) {
        auto k = tindeling::createcopy(v.indeling());
        k->eigenaar = &v;
        return k;
    };
    // Only a variable that really changed gets a fresh copy. If the user picks another column
    // variable, the row keeps the classes designed in this window.
    if (t.eerste() != rij)
        kruis.rijindeling = kopie(*t.eerste());
    if (t.tweede() != kolom)
        kruis.kolomindeling = kopie(*t.tweede());
    prepareform();
    maakuitvoer();
    naarcanvas();
}

// A new division changes which options apply as well as the counts, so the full sequence from
// prepareform is run.
void Tshowkruisform::Button5Click()
{
    if (!splitsen(false))
        return;
    prepareform();
    maakuitvoer();
    naarcanvas();
}

// Works for exactly one undivided table, whose counts are copied into a separate matrix; later
// changes in this window do not reach it.
void Tshowkruisform::Button6Click()
{
    if (gesplitst() || !kruis.kruislijst || kruis.kruislijst->Count() != 1)
        return;
    const std::int32_t r = kruis.rijklassen(), c = kruis.kolomklassen();
    auto tabel = std::make_unique<tvulmat>(r, c);
    // Labels and cells are filled from index 1 in the matrix while the model counts from 0, hence
    // the + 1 here and below.
    for (std::int32_t i = 0; i < r; ++i)
        tabel->rijlabels[i + 1] = kruis.rijindeling->titels.value(i);
    for (std::int32_t j = 0; j < c; ++j)
        tabel->kolomlabels[j + 1] = kruis.kolomindeling->titels.value(j);
    const tcross& t = (*kruis.kruislijst)[0];
    // The cross table is indexed by column first and the matrix by row first. Row 0, column 2 is
    // read from t[2].aantallen[0] and written to cellen[1][3].
    for (std::int32_t i = 0; i < r; ++i)
        for (std::int32_t j = 0; j < c; ++j)
            tabel->cellen[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j + 1)] =
                t[j].aantallen.at(static_cast<std::size_t>(i));
    if (kruis.rijindeling->eigenaar)
        tabel->rijvariabele = kruis.rijindeling->eigenaar->naam;
    if (kruis.kolomindeling->eigenaar)
        tabel->kolomvariabele = kruis.kolomindeling->eigenaar->naam;
    // Needs all cells filled, so it follows the copying; after the move below `tabel` is empty.
    tabel->berekentotalen();
    verdwijneditor();
    toontabelboom(std::move(tabel), [](Ttabelboomform& f) {
        f.Panel2->hide();
        f.Button5->hide();
        f.Button6->hide();
    });
    showeditor();
}

// The checks come before the moves, so a hand-over that is refused here keeps its definitions.
// After them the window owns both, and they are gone from `o` even if the count fails and mrNone
// is returned.
int startkruistabel(toverdracht& o)
{
    if (o.indelingen.size() < 2 || !o.indelingen[0] || !o.indelingen[1] || !huidigesetup)
        return mrNone;
    auto venster = std::make_unique<Tshowkruisform>();
    venster->kruis.rijindeling = std::move(o.indelingen[0]);
    venster->kruis.kolomindeling = std::move(o.indelingen[1]);
    venster->prepareform();
    venster->maakuitvoer();
    // A definition the table cannot hold has been told; no empty window follows.
    if (!venster->kruis.kruislijst || venster->kruis.kruislijst->Count() == 0)
        return mrNone;
    return venster->exec();
}

} // namespace pm
