/*
 * Runs a batch of statistics tables from one dialog. prepareer fills the picker kiezer_ from the
 * opener's list; the move and sort buttons copy the widgets' highlight into the picker, change the
 * picker and show its lists again. OKBtnClick settles the destination and hands the selection to
 * beschrijvendestatistiek or frekwentietabellen, which load one hidden view with variables and
 * export or print it. The destination travels as a number from 0 to 3, both in the shared
 * uitvoernaar and as the id of the checked radio button. The output file is closed once the run is
 * over.
 */
#include "descriptive/gui/bulkform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <unordered_map>

#include "core/errors.h"
#include "core/gui/naamlijstitems.h"
#include "core/gui/tweelijsten.h"
#include "core/help.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/kiezers/gui/lijstkiezerweergave.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/showfrekform.h"
#include "descriptive/kruisopmaak.h"
#include "output/gui/abortform.h"
#include "output/gui/drukker.h"
#include "output/gui/printselform.h"

namespace pm {

namespace {

QLabel* omschrijvinglabel(QWidget* ouder)
{
    auto* l = new QLabel(ouder);
    l->setWordWrap(true);
    l->setMinimumHeight(32);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Follows the list's current item, not its selection: with several rows highlighted one
// description is shown. Without a variable the result is empty, which clears the label.
QString omschrijving(const QListWidget& lijst)
{
    const tvariabele* v = itemobject(lijst.currentItem());
    return v ? v->geefomschrijving() : QString();
}

} // namespace

// Gives -1 while no button is checked, otherwise the id from 0 to 3 that maakuitvoergroep gave the
// button.
int tuitvoergroep::index() const
{
    return knoppen->checkedId();
}

// A number outside 0 to 3 leaves the choice as it was. Checking a button from code emits no
// idClicked, so uitvoernaar does not change here and callers keep it in step themselves.
void tuitvoergroep::zetindex(int i)
{
    if (i >= 0 && i < 4)
        items[i]->setChecked(true);
}

void tuitvoergroep::bestandstekst()
{
    items[1]->setText(uitvoerbestandsnaam.isEmpty() ? QStringLiteral("File")
                                                    : QStringLiteral("File ") + uitvoerbestandsnaam);
}

tuitvoergroep maakuitvoergroep(QWidget* ouder, const QString& naam)
{
    tuitvoergroep g;
    g.groep = new QGroupBox(QStringLiteral("Output to"), ouder);
    g.groep->setObjectName(naam);
    g.knoppen = new QButtonGroup(g.groep);
    auto* kolom = new QVBoxLayout(g.groep);
    // The position in this array is the button's id and the destination number: bestandstekst
    // relies on 1 being the file, bulkbestemmingklaar on 0 being the printer, and
    // frekwentietabellen on 3 being Word. Reordering the texts means changing those tests too.
    const char* const teksten[] = {"Printer", "File", "Clipboard", "Word"};
    for (int i = 0; i < 4; ++i) {
        g.items[i] = new QRadioButton(QString::fromLatin1(teksten[i]), g.groep);
        g.knoppen->addButton(g.items[i], i);
        kolom->addWidget(g.items[i]);
    }
    g.bestandstekst();
    // The lambda captures nothing, so the connection does not depend on g, which is returned by
    // value; with the group box as context it ends when the box is destroyed.
    QObject::connect(g.knoppen, &QButtonGroup::idClicked, g.groep, [](int id) { uitvoernaar = id; });
    return g;
}

bool bulkbestemmingklaar(int d, tuitvoergroep& groep)
{
    if (d == 1) {
        if (!printselform)
            printselform = new Tprintselform;
        // Only a file opened by this question counts: a cancelled question leaves the one
        // of an earlier run, which is closed.
        const QFile* eerder = uitvoerbestand.get();
        printselform->Button1Click();
        // A cancelled question may have moved the shared destination to the printer; the
        // dialog still shows the file.
        uitvoernaar = d;
        groep.bestandstekst();
        groep.zetindex(d);
        return uitvoerbestand && uitvoerbestand.get() != eerder && uitvoerbestand->isOpen();
    }
    // The printer needs a permission check; the clipboard and Word need no step beforehand and go
    // straight through.
    if (d == 0)
        return printentoegestaan();
    return true;
}

// Accepts a run without a file and a file already closed. The file object stays in uitvoerbestand
// after closing, which is why bulkbestemmingklaar must tell an earlier file from a new one.
void sluitbulkbestand()
{
    if (uitvoerbestand && uitvoerbestand->isOpen())
        uitvoerbestand->close();
}

TBulkForm::TBulkForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BulkForm"));
    resize(520, 440);
    auto* hoofd = new QVBoxLayout(this);
    const ttweelijsten lijsten = maaktweelijsten(this, {"SrcList", "DstList", "IncludeBtn"}, omschrijvinglabel);
    SrcLabel = lijsten.kopbron;
    DstLabel = lijsten.kopdoel;
    SrcList = lijsten.bron;
    DstList = lijsten.doel;
    IncludeBtn = lijsten.naar;
    IncAllBtn = lijsten.allesnaar;
    ExcludeBtn = lijsten.terug;
    ExAllBtn = lijsten.allesterug;
    Label1 = lijsten.onderbron;
    Label2 = lijsten.onderdoel;
    hoofd->addLayout(lijsten.raster, 1);

    auto* opties = new QHBoxLayout;
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    auto* pagina0 = new QWidget(Notebook1);
    auto* pagina1 = new QWidget(Notebook1);
    CheckBox1 = new QCheckBox(QStringLiteral("Standard deviation"), pagina0);
    CheckBox2 = new QCheckBox(QStringLiteral("Quartiles"), pagina0);
    CheckBox3 = new QCheckBox(QStringLiteral("Percentages"), pagina1);
    CheckBox4 = new QCheckBox(QStringLiteral("Cumulative"), pagina1);
    auto* l0 = new QVBoxLayout(pagina0);
    l0->addWidget(CheckBox1);
    l0->addWidget(CheckBox2);
    l0->addStretch(1);
    auto* l1 = new QVBoxLayout(pagina1);
    l1->addWidget(CheckBox3);
    l1->addWidget(CheckBox4);
    l1->addStretch(1);
    // Pages are added in the order of uitvoersoort, because prepareer uses its kind directly as
    // the page index: 0 shows deviation and quartiles, 1 shows percentages and cumulative.
    Notebook1->addWidget(pagina0);
    Notebook1->addWidget(pagina1);
    RadioGroup1 = maakuitvoergroep(this, QStringLiteral("RadioGroup1"));
    opties->addWidget(Notebook1);
    opties->addWidget(RadioGroup1.groep);
    hoofd->addLayout(opties);
    checkbox5 = new QCheckBox(QStringLiteral("Show comments variable"), this);
    hoofd->addWidget(checkbox5);

    auto* onder = new QHBoxLayout;
    Button3 = new QPushButton(QStringLiteral("Original order"), this);
    Button4 = new QPushButton(QStringLiteral("Alphabetic"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    onder->addWidget(Button3);
    onder->addWidget(Button4);
    onder->addStretch(1);
    onder->addWidget(OKBtn);
    onder->addWidget(CancelBtn);
    onder->addWidget(HelpBtn);
    hoofd->addLayout(onder);
    SrcLabel->setText(QStringLiteral("Variables"));
    DstLabel->setText(QStringLiteral("Selection"));
    ExcludeBtn->setEnabled(false);
    ExAllBtn->setEnabled(false);

    connect(IncludeBtn, &QToolButton::clicked, this, [this] { IncludeBtnClick(); });
    connect(IncAllBtn, &QToolButton::clicked, this, [this] { IncAllBtnClick(); });
    connect(ExcludeBtn, &QToolButton::clicked, this, [this] { ExcludeBtnClick(); });
    connect(ExAllBtn, &QToolButton::clicked, this, [this] { ExAllBtnClick(); });
    connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] { IncludeBtnClick(); });
    connect(DstList, &QListWidget::itemDoubleClicked, this, [this] { ExcludeBtnClick(); });
    connect(SrcList, &QListWidget::itemSelectionChanged, this, [this] { setlabels(); });
    connect(DstList, &QListWidget::itemSelectionChanged, this, [this] { setlabels(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhulp(190); });
}

TBulkForm::~TBulkForm() = default;

// Empties both lists before filling the source, so a second call starts afresh. The widgets are
// filled by toonlijsten after that, and SetButtons comes last because it counts the widgets' rows.
void TBulkForm::prepareer(std::int32_t soort, bool gesplitst, const tnaamlijst& bron)
{
    uitvoersoort = soort;
    setWindowTitle(soort == 0 ? QStringLiteral("Descriptive statistics bulk output")
                              : QStringLiteral("Frequency-table bulk output"));
    Notebook1->setCurrentIndex(soort);
    kiezer_.leeg(tlijstkiezer::bron);
    kiezer_.leeg(1);
    checkbox5->setVisible(!gesplitst);
    // The run reads this box even while it is hidden, so a tick left from an undivided data set
    // has to be removed here.
    if (gesplitst)
        checkbox5->setChecked(false);
    for (int i = 0; i < bron.Count(); ++i)
        kiezer_.voegtoe(tlijstkiezer::bron, bron.namen[i], bron.objecten[static_cast<std::size_t>(i)]);
    toonlijsten();
    RadioGroup1.zetindex(uitvoernaar);
    SetButtons();
}

std::vector<tvariabele*> TBulkForm::selectie() const
{
    return kiezer_.variabelen(1);
}

// Must come before each change to the picker: the picker acts on its own record of the highlight,
// and toonlijsten afterwards redraws the widgets from the picker, so a highlight not read by then
// would not count.
void TBulkForm::leeshighlight()
{
    leesselectie(*SrcList, kiezer_, tlijstkiezer::bron);
    leesselectie(*DstList, kiezer_, 1);
}

void TBulkForm::toonlijsten()
{
    toonlijst(kiezer_.lijst(tlijstkiezer::bron), *SrcList);
    toonlijst(kiezer_.lijst(1), *DstList);
    (kiezer_.focuslijst() == tlijstkiezer::bron ? SrcList : DstList)->setFocus();
    setlabels();
}

void TBulkForm::setlabels()
{
    Label1->setText(omschrijving(*SrcList));
    Label2->setText(omschrijving(*DstList));
}

// Looks at whether the lists have rows, not at what is highlighted. OK needs at least one selected
// variable.
void TBulkForm::SetButtons()
{
    const bool bron = SrcList->count() > 0, doel = DstList->count() > 0;
    IncludeBtn->setEnabled(bron);
    IncAllBtn->setEnabled(bron);
    ExcludeBtn->setEnabled(doel);
    ExAllBtn->setEnabled(doel);
    OKBtn->setEnabled(doel);
    setlabels();
}

// A spontaneous show event comes from the window system, for instance when a minimised window is
// restored; the buttons are then still right.
void TBulkForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        SetButtons();
}

// Serves the button and a double click in the source list. The four steps keep one order in all
// these handlers: read the highlight, change the picker, redraw, and then set the buttons from the
// redrawn rows.
void TBulkForm::IncludeBtnClick()
{
    leeshighlight();
    kiezer_.neemop(1);
    toonlijsten();
    SetButtons();
}

void TBulkForm::ExcludeBtnClick()
{
    leeshighlight();
    kiezer_.laatvallen(1);
    toonlijsten();
    SetButtons();
}

void TBulkForm::IncAllBtnClick()
{
    leeshighlight();
    kiezer_.allesnaar(1);
    toonlijsten();
    SetButtons();
}

void TBulkForm::ExAllBtnClick()
{
    leeshighlight();
    kiezer_.allesterug(1);
    toonlijsten();
    SetButtons();
}

// Takes a snapshot of the places by object address: the first variable gives 0, the third 2, and
// an unknown one, or any when there is no data set, gives -1. The map sits behind a shared pointer
// so that copies of the returned function share it. Ask for a new function after the variable list
// has changed, as Button3Click does on each click, since the old addresses no longer count.
std::function<std::int32_t(const tvariabele*)> plekindataset()
{
    auto plek = std::make_shared<std::unordered_map<const tvariabele*, std::int32_t>>();
    if (huidigesetup) {
        std::int32_t i = 0;
        for (const tvariabele& v : huidigesetup->variabelen())
            (*plek)[&v] = i++;
    }
    return [plek](const tvariabele* v) {
        const auto p = plek->find(v);
        return p == plek->end() ? -1 : p->second;
    };
}

void TBulkForm::Button3Click()
{
    leeshighlight();
    kiezer_.originelevolgorde(plekindataset());
    toonlijsten();
    SetButtons();
}

void TBulkForm::Button4Click()
{
    leeshighlight();
    kiezer_.wisselalfabetisch();
    toonlijsten();
    SetButtons();
}

void TBulkForm::OKBtnClick()
{
    const int d = RadioGroup1.index();
    // Guards the steps below: without a checked destination nothing can be chosen, and
    // beschrijvendestatistiek takes the first element of the selection, which must exist.
    if (d < 0 || selectie().empty())
        return;
    if (!bulkbestemmingklaar(d, RadioGroup1))
        return;
    uitvoernaar = d;
    // Destinations other than the file skip the question that creates this dialog, but its Memo1
    // is cleared for every run, so it has to exist here.
    if (!printselform)
        printselform = new Tprintselform;
    printselform->Memo1.Lines.clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An exception is reported here rather than passed on, so that the wait cursor is restored and
    // the file closed after a failure too. Tables exported before it stay in the output, and the
    // dialog still ends with mrOk.
    try {
        if (uitvoersoort == 0)
            beschrijvendestatistiek(d);
        else
            frekwentietabellen(d);
    } catch (const std::exception& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtError, mbOK);
    }
    QApplication::restoreOverrideCursor();
    if (uitvoernaar == 1)
        sluitbulkbestand();
    done(mrOk);
}

// The view lives on the stack and is kept off the screen. Options are copied first, then for each
// table the variables are set, maakuitvoer computes, prepareform lays out and exportuitvoer
// writes. Divided, three chosen variables give three tables; otherwise they share one.
void TBulkForm::beschrijvendestatistiek(int d)
{
    Tbesstaform view(this);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.CheckBox1->setChecked(CheckBox1->isChecked());
    view.CheckBox2->setChecked(CheckBox2->isChecked());
    const bool metomschrijving = checkbox5->isChecked();
    const std::vector<tvariabele*> gekozen = selectie();
    if (huidigesetup && huidigesetup->gesplitst) {
        for (tvariabele* v : gekozen) {
            view.huidigevariabele = v;
            view.variabelen = {v};
            view.maakuitvoer();
            view.prepareform();
            view.exportuitvoer(d, metomschrijving, false);
        }
    } else {
        view.variabelen = gekozen;
        view.huidigevariabele = gekozen.front();
        view.maakuitvoer();
        view.prepareform();
        view.exportuitvoer(d, metomschrijving, false);
    }
}

void TBulkForm::frekwentietabellen(int d)
{
    Tshowfrekform view(this);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.onzichtbaar = 1;
    showfrekform = &view;
    const bool metomschrijving = checkbox5->isChecked();
    const std::vector<tvariabele*> gekozen = selectie();
    // The view for variable i; false when its definition cannot be counted (told).
    auto bereid = [&](tvariabele* v) {
        // The view gets its own copy of the variable's definition, so work in the view does not
        // reach the original; the copy still names the variable as its owner.
        auto kopie = tindeling::createcopy(v->indeling());
        kopie->eigenaar = v;
        view.indeling = std::move(kopie);
        if (huidigesetup)
            huidigesetup->bijwerkenvariabele(*v);
        view.huidigevariabele = v;
        view.variabelen = {v};
        view.CheckBox1->setChecked(CheckBox3->isChecked());
        view.CheckBox2->setChecked(CheckBox4->isChecked());
        // A definition that cannot be counted is told and skipped, so the remaining variables
        // still get their table. Other exceptions leave this function and end the whole run in
        // OKBtnClick.
        try {
            view.maakuitvoer();
        } catch (const RangeError& e) {
            melding(QString::fromUtf8(e.what()), QString(), mtError, mbOK);
            return false;
        }
        return true;
    };
    if (d != 0) {
        for (tvariabele* v : gekozen) {
            if (!bereid(v))
                continue;
            if (d == 3)
                view.BitBtn1Click();
            else
                view.exportuitvoer(d, metomschrijving, false);
        }
        return;
    }

    // All tables in one print job, placed down the pages with the user's name at the foot. The
    // first pass measures each table at the top; the second lays it out where it goes and draws.
    QPrinter& printer = runprinter();
    tqprinterpaginas drukker(printer);
    std::vector<tvariabele*> telbaar;
    std::vector<tpaginaplek> plekken;
    std::int32_t h = 0;
    drukpaginas(drukker, [&](int nr) {
        QPainter& p = drukker.painter();
        // The font is made for the printer's device, so the metrics used for line height and table
        // heights are in the printer's dots rather than the screen's.
        p.setFont(QFont(view.PaintBox1->font(), p.device()));
        view.marge = printer.logicalDpiY() / 40;
        const std::int32_t paginahoogte = p.viewport().height();
        if (nr == 0) {
            h = p.fontMetrics().height();
            std::vector<std::int32_t> hoogtes;
            for (tvariabele* v : gekozen) {
                if (!bereid(v))
                    continue;
                // Laid out from 0, the view's onder equals the table's height. Variables that fail
                // are left out of both telbaar and hoogtes, which keeps telbaar[i] and plekken[i]
                // about the same table.
                view.posities(p.device(), 0, true);
                telbaar.push_back(v);
                hoogtes.push_back(view.onder);
            }
            plekken = bulkpaginas(hoogtes, h, paginahoogte);
        }
        if (!gebruikersnaam.isEmpty()) {
            const int b = p.fontMetrics().horizontalAdvance(gebruikersnaam);
            // drawText takes the baseline, hence the ascent: with a page of 3300 dots, a line of
            // 50 and an ascent of 40, the line starts at 3250 and its baseline lies at 3290.
            p.drawText(QPoint((p.viewport().width() - b) / 2, paginahoogte - h + p.fontMetrics().ascent()),
                       gebruikersnaam);
        }
        for (std::size_t i = 0; i < telbaar.size(); ++i) {
            // One view serves all tables and still holds the last one prepared, so each table is
            // prepared again before it is drawn. The page test comes first to spare that work for
            // tables on other pages.
            if (plekken[i].pagina != nr || !bereid(telbaar[i]))
                continue;
            view.posities(p.device(), plekken[i].y, true);
            view.teken(p);
        }
        // True asks for another page. With tables on pages 0, 0 and 1 it is true after page 0 and
        // false after page 1; with nothing countable the job ends after the first page.
        return !plekken.empty() && nr < plekken.back().pagina;
    });
    showfrekform = nullptr;
}

// The kind doubles as the notebook page, so another value is refused with mrNone before a dialog
// is made. The dialog is freed on return, after exec has given its result.
int startbulk(toverdracht& o)
{
    if (o.soort != 0 && o.soort != 1)
        return mrNone;
    auto dialoog = std::make_unique<TBulkForm>(o.venster);
    dialoog->prepareer(o.soort, o.gesplitst, o.bronlijst);
    return dialoog->exec();
}

} // namespace pm
