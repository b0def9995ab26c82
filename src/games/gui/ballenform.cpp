/*
 * Lets the user fill a pool with coloured or numbered balls, set up draws from it and study the
 * results in a table, a graph and analysis windows. The widgets edit one shared pool, huidigeball,
 * which outlives the window. While the window is open, huidigesetup is lent to the results:
 * prepareform puts the earlier set aside and terugzetten brings it back. resultaat is a plain
 * pointer to a set that huidigesetup owns, so the analysis buttons first ask resultaatset whether
 * it still stands. A new pool, another page or another draw size runs StopbuttonClick and then
 * setupafsluiten, which discards the results.
 */
#include "games/gui/ballenform.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "core/dialogform.h"
#include "core/indeling.h"
#include "core/mynet.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/resultatenvenster.h"
#include "descriptive/gui/dotplotform.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/showfrekform.h"
#include "core/gui/modaal.h"

namespace pm {

namespace {

const QColor kleurwaarden[aantalkleuren] = {QColor(255, 0, 0),   QColor(0, 255, 0), QColor(0, 0, 255),
                                            QColor(255, 255, 0), QColor(0, 128, 0), QColor(128, 128, 128),
                                            QColor(0, 255, 255)};

// The .ball dialogs keep their folder and name between uses, as the shared ones do.
tgedeeldedialoog& balldialoog(bool bewaren)
{
    // Opening and saving each have their own static dialog, so a folder chosen in one does not
    // move the other. The reference stays valid between calls.
    static tgedeeldedialoog open, bewaar;
    tgedeeldedialoog& d = bewaren ? bewaar : open;
    d.bewaren = bewaren;
    d.Filter = QStringLiteral("Ball pool (*.ball)|*.ball");
    d.DefaultExt = QStringLiteral("ball");
    // Filled in only when empty; setting it on each call would throw away the folder kept from the
    // last use.
    if (d.InitialDir.isEmpty())
        d.InitialDir = bestandenmap;
    return d;
}

// The window always shows four classes: fewer are filled up with empty classes in the first
// colours not yet used; of more, the first four are kept and the user is told once.
void viertal(tball& m)
{
    if (m.klassen.size() > 4) {
        m.klassen.resize(4);
        melding(QStringLiteral("The ball pool shows four colours; the other colours of the file are left out"),
                QString(), mtInformation, mbOK);
    }
    // Codes are tried from 0 upwards. A pool with colours 0 and 2 gets 1 and then 3, so the order
    // becomes 0, 2, 1, 3. There are seven colours, so four classes can always be reached.
    for (std::int32_t k = 0; m.klassen.size() < 4 && k < aantalkleuren; ++k) {
        bool gebruikt = false;
        for (const tbal& b : m.klassen)
            gebruikt = gebruikt || b.kleur == k;
        if (!gebruikt)
            m.klassen.emplace_back(k, 0);
    }
    // Done last, once the list has its final classes, and also when nothing was added or cut.
    m.bouwcumulatief();
}

// The result set or one made from it is current while a view is open; the one before comes
// back on every way out.
struct tterug {
    // Owns the set that was current. The destructor moves it back, which at the same time destroys
    // the set that took its place, so nothing may still point into that one by then.
    std::unique_ptr<tsetup> vorige;
    explicit tterug(std::unique_ptr<tsetup> v) : vorige(std::move(v)) {}
    ~tterug() { huidigesetup = std::move(vorige); }
};

std::unique_ptr<tsetup> kopie(tsetup& bron)
{
    // Copies by storing the set in a memory buffer and loading a new one from it; the caller owns
    // the result.
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    BinaryStream s(b);
    bron.store(s);
    // Writing leaves the position at the end of the buffer, so without this the load would find
    // nothing to read.
    b.seek(0);
    return tsetup::load(s);
}

} // namespace

QColor balkleur(std::int32_t index)
{
    // Codes outside the colour table give white instead of reading past the array.
    return index >= 0 && index < aantalkleuren ? kleurwaarden[index] : QColor(Qt::white);
}

// The widget does no drawing of its own: opnieuw makes the picture and paintEvent copies it to the
// screen.
tballenvak::tballenvak(QWidget* ouder, std::function<void()> opnieuw, const QImage& beeld)
    : QWidget(ouder), opnieuw_(std::move(opnieuw)), beeld_(beeld)
{
}

void tballenvak::paintEvent(QPaintEvent*)
{
    // A picture of another size is out of date, for instance before the first drawing, and is made
    // again before it is shown.
    if (beeld_.size() != size())
        opnieuw_();
    QPainter p(this);
    p.drawImage(0, 0, beeld_);
}

void tballenvak::resizeEvent(QResizeEvent*)
{
    opnieuw_();
}

Tballenform::Tballenform(QWidget* parent) : tsimframe(simvenster("Tballenform"), parent)
{
    setObjectName(QStringLiteral("Tballenform"));
    setWindowTitle(QStringLiteral("Ball pool"));
    resize(1100, 760);
    // A pool left by an earlier window is used again. Only without one is the start file read or,
    // when no start file is set, a default pool made.
    if (!huidigeball) {
        QString start = startbestandballen;
        if (!start.isEmpty())
            huidigeball = tball::leesurl(start);
        else
            huidigeball = std::make_unique<tball>();
    }
    viertal(model());

    // New, Open and Save go at the head of the tool strip.
    auto* strook = qobject_cast<QHBoxLayout*>(werkbalk->layout());
    // Without a horizontal layout in the strip the button still exists, so the connections further
    // down remain valid; it is just not given a place.
    auto knop = [&](const QString& tekst, int plek) {
        auto* k = new QToolButton(werkbalk);
        k->setText(tekst);
        k->setToolTip(tekst);
        if (strook)
            strook->insertWidget(plek, k);
        return k;
    };
    SpeedButton4 = knop(QStringLiteral("New"), 0);
    SpeedButton5 = knop(QStringLiteral("Open"), 1);
    bewaarknop = knop(QStringLiteral("Save"), 2);

    auto* hoofd = new QGridLayout(hoofdpaneel);
    samenstelling = new QGroupBox(QStringLiteral("Composition pool"), hoofdpaneel);
    auto* sl = new QVBoxLayout(samenstelling);
    PageControl1 = new QTabWidget(samenstelling);
    StringGrid1 = new QTableWidget(4, 2, PageControl1);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Colour"), QStringLiteral("Count")});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setColumnWidth(0, 130);
    StringGrid1->setColumnWidth(1, 80);
    PageControl1->addTab(StringGrid1, QStringLiteral("Colour balls"));
    Memo1 = new QPlainTextEdit(PageControl1);
    PageControl1->addTab(Memo1, QStringLiteral("Number balls"));
    sl->addWidget(PageControl1);
    // Both cell editors are children of the grid's viewport, so the cell rectangles that kiesrij
    // asks for can serve as their geometry without conversion.
    ColorBox1 = new QComboBox(StringGrid1->viewport());
    // The items are added in the order of the colour codes, so a list index is also the code that
    // kleurgekozen stores.
    for (int i = 0; i < aantalkleuren; ++i) {
        QPixmap staal(24, 14);
        staal.fill(kleurwaarden[i]);
        ColorBox1->addItem(QIcon(staal), kleurnamen()[static_cast<std::size_t>(i)]);
    }
    ColorBox1->hide();
    SpinEdit3 = new QSpinBox(StringGrid1->viewport());
    SpinEdit3->setRange(0, 10000);
    SpinEdit3->hide();
    hoofd->addWidget(samenstelling, 0, 0);

    auto* proef = new QGroupBox(QStringLiteral("Experiment "), hoofdpaneel);
    auto* pl = new QGridLayout(proef);
    RadioButton1 = new QRadioButton(QStringLiteral("With replacement"), proef);
    RadioButton2 = new QRadioButton(QStringLiteral("Without replacement"), proef);
    pl->addWidget(RadioButton1, 0, 0, 1, 2);
    pl->addWidget(RadioButton2, 1, 0, 1, 2);
    pl->addWidget(new QLabel(QStringLiteral("Number of balls at a time"), proef), 2, 0);
    SpinEdit1 = new QSpinBox(proef);
    SpinEdit1->setRange(0, 100000);
    pl->addWidget(SpinEdit1, 2, 1);
    pl->addWidget(new QLabel(QStringLiteral("Number of series"), proef), 3, 0);
    SpinEdit2 = new QSpinBox(proef);
    SpinEdit2->setRange(0, 100000000);
    pl->addWidget(SpinEdit2, 3, 1);
    hoofd->addWidget(proef, 1, 0);

    vraaggroep = new QGroupBox(QStringLiteral("What do you want to know?"), hoofdpaneel);
    auto* vl = new QVBoxLayout(vraaggroep);
    vraagpagina = new QStackedWidget(vraaggroep);
    auto* kleurblad = new QWidget(vraagpagina);
    auto* kl = new QVBoxLayout(kleurblad);
    const QString kleurteksten[3] = {QStringLiteral("Colours"), QStringLiteral("How often each colour appears"),
                                     QStringLiteral("Number of unique colours")};
    // The group ids follow the order of the buttons, and that same index is what getform stores in
    // vraagkleur and setform reads back.
    auto* kleurgroep = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        kleurvragen[static_cast<std::size_t>(i)] = new QRadioButton(kleurteksten[i], kleurblad);
        kl->addWidget(kleurvragen[static_cast<std::size_t>(i)]);
        kleurgroep->addButton(kleurvragen[static_cast<std::size_t>(i)], i);
    }
    auto* getalblad = new QWidget(vraagpagina);
    auto* gl = new QVBoxLayout(getalblad);
    const QString getalteksten[6] = {QStringLiteral("Numbers"), QStringLiteral("Minimum"),
                                     QStringLiteral("Maximum"), QStringLiteral("Sum"),
                                     QStringLiteral("Mean"),    QStringLiteral("Number of unique numbers")};
    auto* getalgroep = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        getalvragen[static_cast<std::size_t>(i)] = new QRadioButton(getalteksten[i], getalblad);
        gl->addWidget(getalvragen[static_cast<std::size_t>(i)]);
        getalgroep->addButton(getalvragen[static_cast<std::size_t>(i)], i);
    }
    vraagpagina->addWidget(kleurblad);
    vraagpagina->addWidget(getalblad);
    vl->addWidget(vraagpagina);
    hoofd->addWidget(vraaggroep, 2, 0);

    auto* analyse = new QGroupBox(QStringLiteral("Analysis"), hoofdpaneel);
    auto* al = new QVBoxLayout(analyse);
    Button1 = new QPushButton(QStringLiteral("Frequency-table"), analyse);
    Button2 = new QPushButton(QStringLiteral("Descriptive statistics"), analyse);
    Button3 = new QPushButton(QStringLiteral("Data analysis"), analyse);
    Button4 = new QPushButton(QStringLiteral("Dotplot"), analyse);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button4->setObjectName(QStringLiteral("Button4"));
    for (QPushButton* b : {Button1, Button2, Button4, Button3}) {
        al->addWidget(b);
        b->setEnabled(false);
    }
    hoofd->addWidget(analyse, 3, 0);

    // During a run a redraw has to repeat the stage reached in onthul; at rest it starts from 0.
    PaintBox1 = new tballenvak(
        hoofdpaneel, [this] { tekenvaas(stand.bezig ? onthul : 0); }, vaasbeeld);
    PaintBox1->setMinimumSize(420, 300);
    hoofd->addWidget(PaintBox1, 0, 1, 2, 2);

    // The table model is deleted by hand in the destructor, after the view has let go of it.
    tabel_ = new tballentabel(*this);
    DrawGrid1 = new QTableView(hoofdpaneel);
    DrawGrid1->setModel(tabel_);
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->verticalHeader()->setDefaultSectionSize(24);
    DrawGrid1->horizontalHeader()->setDefaultSectionSize(48);
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid1->setMinimumWidth(300);
    hoofd->addWidget(DrawGrid1, 2, 1, 2, 1);

    auto* grafiek = new QWidget(hoofdpaneel);
    auto* grl = new QGridLayout(grafiek);
    grl->setContentsMargins(0, 0, 0, 0);
    PaintBox2 = new tballenvak(
        grafiek, [this] { tekensample(); }, grafiekbeeld);
    PaintBox2->setMinimumSize(380, 300);
    grl->addWidget(PaintBox2, 0, 0, 1, 2);
    CheckBox1 = new QCheckBox(QStringLiteral("Percentage"), grafiek);
    CheckBox1->hide();
    grl->addWidget(CheckBox1, 1, 0);
    UpDown1 = new QSpinBox(grafiek);
    UpDown1->setRange(0, 0);
    UpDown1->hide();
    grl->addWidget(UpDown1, 1, 1, Qt::AlignRight);
    hoofd->addWidget(grafiek, 2, 2, 2, 1);
    hoofd->setColumnStretch(1, 1);
    hoofd->setColumnStretch(2, 1);

    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(bewaarknop, &QToolButton::clicked, this, [this] { bewaarClick(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int r, int) { kiesrij(r); });
    connect(ColorBox1, &QComboBox::activated, this, [this](int i) { kleurgekozen(i); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int w) { aantalgekozen(w); });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    // Another number of series only changes the setting; unlike another draw size, it leaves the
    // present results standing.
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int w) {
        if (!bijwerken_)
            model().aantalreeksen = w;
    });
    // idClicked comes only from a click by the user, not from setChecked, so setform can set the
    // questions without starting vraagChange.
    connect(kleurgroep, &QButtonGroup::idClicked, this, [this] { vraagChange(); });
    connect(getalgroep, &QButtonGroup::idClicked, this, [this] { vraagChange(); });
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool aan) {
        if (!bijwerken_)
            model().terugleggen = aan ? 1 : 0;
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(UpDown1, &QSpinBox::valueChanged, this, [this] { tekensample(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { tekensample(); });
    // Close stores the settings in the model first.
    disconnect(sluitbutton, &QToolButton::clicked, nullptr, nullptr);
    // The button's earlier connections have just been removed, so this is its only handler and the
    // window is not closed twice.
    connect(sluitbutton, &QToolButton::clicked, this, [this] {
        getform();
        reject();
    });
}

Tballenform::~Tballenform()
{
    // Covers a window that is destroyed without passing through done; after done the call does
    // nothing.
    terugzetten();
    DrawGrid1->setModel(nullptr);
    delete tabel_;
}

void Tballenform::terugzetten()
{
    // Both done and the destructor come here. A second pass would move the by then empty
    // bewaardeset over the set just restored, and the user's data would be lost.
    if (teruggezet_)
        return;
    teruggezet_ = true;
    Timer1->stop();
    // The list points to variables of the result set, so it is emptied before that set can be
    // destroyed.
    toonlijst.clear();
    // Only the window's own result is thrown away here, and the comparison recognises it by
    // address.
    if (resultaat && huidigesetup.get() == resultaat)
        huidigesetup.reset();
    resultaat = nullptr;
    huidigesetup = std::move(bewaardeset);
}

tsetup* Tballenform::resultaatset() const
{
    // Gives the results only while the table may show them and they are still the current set.
    // While a view has put a copy in huidigesetup, this gives null.
    return tabelvlag && resultaat && huidigesetup.get() == resultaat ? resultaat : nullptr;
}

void Tballenform::done(int result)
{
    // The order matters: the settings are read first, then the results are dropped, and only then
    // does the earlier data set return, so that setupafsluiten still meets the window's own set.
    getform();
    setupafsluiten();
    terugzetten();
    tsimframe::done(result);
}

bool Tballenform::kleurpagina() const
{
    return PageControl1->currentIndex() == 0;
}

std::int32_t Tballenform::poolaantal() const
{
    const tball& m = model();
    if (kleurpagina()) {
        // Added up in 64 bits and capped afterwards, so large counts end at INT32_MAX instead of
        // wrapping to a negative number.
        std::int64_t s = 0;
        for (const tbal& b : m.klassen)
            s += b.aantal;
        return static_cast<std::int32_t>(std::min<std::int64_t>(s, INT32_MAX));
    }
    return m.aantalwaarden;
}

void Tballenform::prepareform()
{
    prepareframe();
    stand.snelheid = 0;
    if (QAbstractButton* k = snelheidsknoppen->button(0))
        k->setChecked(true);
    geselecteerderij = -1;
    toonlijst.clear();
    // The set is put aside once. When prepareform runs again while one is kept, the kept set
    // stays, and a result of this window cannot replace it.
    if (!teruggezet_ && !bewaardeset)
        bewaardeset = std::move(huidigesetup);
    setform();
    tabelvlag = true;
}

void Tballenform::vulsamenstelling()
{
    const tball& m = model();
    StringGrid1->setRowCount(static_cast<int>(m.klassen.size()));
    for (int r = 0; r < static_cast<int>(m.klassen.size()); ++r) {
        const tbal& b = m.klassen[static_cast<std::size_t>(r)];
        // The grid owns its items and deletes the old ones when setItem replaces them, so the rows
        // can be filled again at any time.
        auto* kleur =
            new QTableWidgetItem(kleurnamen()[static_cast<std::size_t>(std::clamp(b.kleur, 0, aantalkleuren - 1))]);
        kleur->setBackground(balkleur(b.kleur));
        StringGrid1->setItem(r, 0, kleur);
        auto* aantal = new QTableWidgetItem(QString::number(b.aantal));
        aantal->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StringGrid1->setItem(r, 1, aantal);
    }
}

void Tballenform::setform()
{
    // While this flag is up the change handlers return at once. Otherwise the first widget set
    // here would already write to the model or drop results while the others still show old
    // values.
    bijwerken_ = true;
    tball& m = model();
    vulsamenstelling();
    PageControl1->setCurrentIndex(m.kleurmodel == 1 ? 0 : 1);
    vraagpagina->setCurrentIndex(m.kleurmodel == 1 ? 0 : 1);
    RadioButton1->setChecked(m.terugleggen != 0);
    RadioButton2->setChecked(m.terugleggen == 0);
    kleurvragen[static_cast<std::size_t>(std::clamp(m.vraagkleur, 0, 2))]->setChecked(true);
    getalvragen[static_cast<std::size_t>(std::clamp(m.vraaggetal, 0, 5))]->setChecked(true);
    Memo1->setPlainText(m.getallentekst.join(QLatin1Char('\n')));
    SpinEdit1->setValue(m.pertrekking);
    SpinEdit2->setValue(m.aantalreeksen);
    bijwerken_ = false;
    // The handler was held back during setPlainText, so it runs once now to read the numbers and
    // mark bad input. It also draws the urn on the number page, which leaves only the colour page
    // for the next step.
    Memo1Change();
    if (kleurpagina())
        tekenvaas(0);
    tabelkolommen();
    tabel_->ververs();
}

void Tballenform::getform()
{
    tball& m = model();
    // Colours and counts are not collected here, as kleurgekozen and aantalgekozen put them in the
    // model at once.
    m.kleurmodel = kleurpagina() ? 1 : 0;
    m.terugleggen = RadioButton1->isChecked() ? 1 : 0;
    for (std::size_t i = 0; i < kleurvragen.size(); ++i)
        if (kleurvragen[i]->isChecked())
            m.vraagkleur = static_cast<std::int32_t>(i);
    for (std::size_t i = 0; i < getalvragen.size(); ++i)
        if (getalvragen[i]->isChecked())
            m.vraaggetal = static_cast<std::int32_t>(i);
    m.getallentekst = Memo1->toPlainText().split(QLatin1Char('\n'));
    // Splitting an empty text gives a list with one empty line, not an empty list, so this case is
    // cleared separately.
    if (Memo1->toPlainText().isEmpty())
        m.getallentekst.clear();
    m.pertrekking = SpinEdit1->value();
    m.aantalreeksen = SpinEdit2->value();
}

void Tballenform::verbergeditors()
{
    ColorBox1->hide();
    SpinEdit3->hide();
    // With no row chosen, kleurgekozen and aantalgekozen ignore late signals from the hidden
    // editors.
    geselecteerderij = -1;
}

void Tballenform::setupafsluiten()
{
    // Down during the clearing, so that resultaatset gives null to anything that redraws along the
    // way; it goes up again at the end.
    tabelvlag = false;
    toonlijst.clear();
    if (resultaat && huidigesetup.get() == resultaat)
        huidigesetup.reset();
    // Cleared even when another set was current, so the pointer cannot outlive the results it
    // stood for.
    resultaat = nullptr;
    for (QPushButton* b : {Button1, Button2, Button3, Button4})
        b->setEnabled(false);
    UpDown1->hide();
    CheckBox1->hide();
    tabelkolommen();
    tabel_->ververs();
    tekenvaas(0);
    tekensample();
    tabelvlag = true;
}

void Tballenform::tabelkolommen()
{
    // Headings come from the model; a new shape resets it.
    tabel_->ververs();
}

void Tballenform::SpeedButton4Click()
{
    StopbuttonClick();
    setupafsluiten();
    // Read before the pool is replaced, so that New stays on the page the user was working on.
    const bool kleur = kleurpagina();
    huidigeball = std::make_unique<tball>();
    // Taken after the replacement; a reference from before it would point to the destroyed pool.
    tball& m = model();
    m.kleurmodel = kleur ? 1 : 0;
    m.getallentekst.clear();
    for (tbal& b : m.klassen)
        b.aantal = 0;
    m.bouwcumulatief();
    setform();
}

void Tballenform::SpeedButton5Click()
{
    tgedeeldedialoog& d = balldialoog(false);
    // Cancelling leaves the run, the results and the pool as they are, because everything is
    // stopped only after this point.
    if (!d.Execute())
        return;
    verbergeditors();
    StopbuttonClick();
    setupafsluiten();
    // A file that cannot be read keeps the pool on screen; its message says why.
    std::unique_ptr<tball> gelezen = tball::probeerlees(d.FileName);
    if (!gelezen)
        return;
    // Brought to four classes before it becomes the current pool, so the grid and the drawing do
    // not meet another number.
    viertal(*gelezen);
    huidigeball = std::move(gelezen);
    setform();
}

void Tballenform::bewaarClick()
{
    tgedeeldedialoog& d = balldialoog(true);
    d.FileName = model().bestandsnaam;
    if (!d.Execute())
        return;
    // Settings that have not reached the model yet, such as the chosen question, must be in it
    // before it is written.
    getform();
    // The name is remembered only after a successful save, so a failed one does not change what
    // the dialog proposes next time.
    if (model().bewaar(d.FileName))
        model().bestandsnaam = d.FileName;
}

void Tballenform::PageControl1Change()
{
    if (bijwerken_)
        return;
    StopbuttonClick();
    verbergeditors();
    setupafsluiten();
    // setupafsluiten has already drawn once, but with the old model type. The type is therefore
    // set next, the numbers are read again and the urn is drawn anew at the end.
    model().kleurmodel = kleurpagina() ? 1 : 0;
    model().leesgetallen();
    vraagpagina->setCurrentIndex(kleurpagina() ? 0 : 1);
    tekenvaas(0);
}

void Tballenform::SpinEdit1Change()
{
    if (bijwerken_)
        return;
    // The results belong to the old draw size, so the run is stopped and they are dropped before
    // the new size is stored.
    StopbuttonClick();
    setupafsluiten();
    model().pertrekking = SpinEdit1->value();
}

void Tballenform::vraagChange()
{
    // The choice is stored even without results, so that a later run can use it. With results
    // nothing is drawn from the pool again; only what is shown of them changes.
    getform();
    if (!resultaatset())
        return;
    maakshowvarlist();
    UpDown1->setValue(0);
    tabel_->ververs();
    // Needed besides setValue, which gives no signal when the spin box was already at 0.
    tekensample();
}

void Tballenform::Memo1Change()
{
    if (bijwerken_)
        return;
    model().getallentekst = Memo1->toPlainText().split(QLatin1Char('\n'));
    if (Memo1->toPlainText().isEmpty())
        model().getallentekst.clear();
    // Reading happens at each keystroke, so the mark on the field comes and goes while the user
    // types.
    const bool goed = model().leesgetallen();
    // An empty list is no refused input; a list with a bad word is.
    markeerinvoer(*Memo1, goed || foutmelding.isEmpty() ? QString() : foutmelding);
    if (!kleurpagina())
        tekenvaas(0);
}

void Tballenform::kiesrij(int rij)
{
    // Rows cannot be edited during a run, as that would change the pool under the simulation.
    if (stand.bezig || rij < 0 || rij >= static_cast<int>(model().klassen.size()))
        return;
    geselecteerderij = rij;
    const tbal& b = model().klassen[static_cast<std::size_t>(rij)];
    // setValue would otherwise signal aantalgekozen and write back to the row. The spin box stops
    // at 10000, so a mere click on a count of 12000 would lower it.
    bijwerken_ = true;
    ColorBox1->setGeometry(StringGrid1->visualRect(StringGrid1->model()->index(rij, 0)));
    ColorBox1->setCurrentIndex(b.kleur);
    SpinEdit3->setGeometry(StringGrid1->visualRect(StringGrid1->model()->index(rij, 1)));
    SpinEdit3->setValue(b.aantal);
    bijwerken_ = false;
    ColorBox1->show();
    SpinEdit3->show();
}

void Tballenform::kleurgekozen(int index)
{
    if (bijwerken_ || geselecteerderij < 0 || index < 0)
        return;
    model().klassen[static_cast<std::size_t>(geselecteerderij)].kleur = index;
    vulsamenstelling();
    tekenvaas(0);
}

void Tballenform::aantalgekozen(int waarde)
{
    if (bijwerken_ || geselecteerderij < 0)
        return;
    // The index is valid because kiesrij checked it against the classes, and closing the editors
    // resets it to -1.
    model().klassen[static_cast<std::size_t>(geselecteerderij)].aantal = waarde;
    vulsamenstelling();
    tekenvaas(0);
}

void Tballenform::Button1Click()
{
    if (!resultaatset() || toonlijst.empty())
        return;
    tvariabele& v = *toonlijst.front();
    try {
        resultaat->bijwerkenvariabele(v);
        // The window gets a copy of the grouping, so changes made there do not reach the
        // variable's own. The copy has to be tied to its variable through eigenaar.
        auto k = tindeling::createcopy(v.indeling());
        k->eigenaar = &v;
        verdwijneditor();
        Tshowfrekform w(this);
        w.indeling = std::move(k);
        w.huidigevariabele = &v;
        w.variabelen = {&v};
        w.Splitsen1->setVisible(false);
        w.Button4->hide();
        w.Button5->hide();
        w.maakuitvoer();
        w.titel.clear();
        w.prepareform();
        toonmodaal(w);
    } catch (const std::exception& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
    }
    // Stands after the catch so that it also runs when opening the window failed.
    showeditor();
}

void Tballenform::Button2Click()
{
    if (!resultaatset() || toonlijst.empty())
        return;
    const bool kleur = model().kleurmodel == 1;
    // Declared outside the try, so it is destroyed after the window. The copy that lijst points
    // into therefore lives until the view is gone, and then the result set returns.
    std::optional<tterug> terug;
    std::vector<tvariabele*> lijst;
    try {
        if (kleur) {
            // A copy without the ball columns is current for the view's time.
            const bool alleenuniek = toonlijst.front()->naam == QStringLiteral("Unique");
            std::unique_ptr<tsetup> zonderballen = kopie(*resultaat);
            // Removing a variable rebuilds the list, so it is looked up again each time.
            while (zonderballen->variabelen().Count() > eerstebal)
                zonderballen->verwijdervariabele(zonderballen->variabelen()[zonderballen->variabelen().Count() - 1]);
            // The result set moves into terug without changing address, so resultaat still points
            // to it while the copy is current.
            terug.emplace(std::move(huidigesetup));
            huidigesetup = std::move(zonderballen);
            for (tvariabele& v : huidigesetup->variabelen())
                if ((v.naam == QStringLiteral("Unique")) == alleenuniek)
                    lijst.push_back(&v);
        } else {
            // A number question needs just the one variable shown, so it comes straight from the
            // result set without a swap.
            lijst.push_back(toonlijst.front());
        }
        verdwijneditor();
        Tbesstaform w(this);
        w.variabelen = lijst;
        w.huidigevariabele = lijst.empty() ? nullptr : lijst.front();
        w.maakuitvoer();
        w.Button2->hide();
        w.Splitsen1->setVisible(false);
        w.prepareform();
        toonmodaal(w);
    } catch (const std::exception& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
    }
    showeditor();
}

void Tballenform::Button4Click()
{
    // The result set is the current data set while the window has one.
    if (!resultaatset() || toonlijst.empty() || huidigesetup.get() != resultaat)
        return;
    try {
        std::unique_ptr<Tdotplotform> w = maakdotplot(*toonlijst.front(), this);
        // maakdotplot can return nothing, in which case no window opens.
        if (w)
            toonmodaal(*w);
    } catch (const std::exception& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
    }
    tabel_->ververs();
}

void Tballenform::Button3Click()
{
    if (!resultaatset())
        return;
    // Takes the set over before the copy is made, which works because kopie reads through
    // resultaat. Being outside the try, it brings the set back after an exception as well.
    tterug terug(std::move(huidigesetup));
    try {
        huidigesetup = kopie(*resultaat);
        const bool vlag = tabelvlag;
        // Keeps the ball table from treating the copy as its results while the other window is
        // open; the earlier value returns afterwards.
        tabelvlag = false;
        tabel_->ververs();
        verdwijneditor();
        // Runs with the copy as the current set. The copy is destroyed when terug puts the
        // original back, so changes made to it do not stay.
        toonresultatenvenster(this);
        showeditor();
        tabelvlag = vlag;
    } catch (const std::exception& e) {
        tabelvlag = true;
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
    }
    tabel_->ververs();
}

std::vector<tsimframe::tinfohint> Tballenform::infohints()
{
    std::vector<tinfohint> h;
    h.push_back({QStringLiteral("The ball pool is a random generator.\r\n"
                                "You put the balls into the pool by filling in the numbers.\r\n"
                                "There are two models: a pool with colored balls and one with numbered balls.\r\n"
                                "You see the balls in the pool.\r\n"
                                "On the screen you see the results of the simulation in a table and in a graph."),
                 nullptr, std::nullopt, false});
    // This hint and the next name the control they belong to, while the first, about the window as
    // a whole, has none.
    h.push_back({QStringLiteral("Here you enter the number of balls that should be taken each time.\r\n"
                                "And how often this has to be done."),
                 SpinEdit1, std::nullopt, false});
    h.push_back({QStringLiteral("You can analyze the results of the simulation in different ways."), vraaggroep,
                 std::nullopt, true});
    return h;
}

} // namespace pm
