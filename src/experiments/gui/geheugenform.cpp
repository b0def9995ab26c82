/*
 * Runs a word memory experiment: chosen words flash by one at a time, the player writes down what
 * was remembered, and the counts of good words go into a results grid. The field model.toonstand
 * steers everything: -2 is a blank start, 0 and up is the position of the word on show, and -1 is
 * the phase in which all words are listed and counts may be typed. STARTClick begins a game,
 * Timer1Timer steps through it and ends it, and herstart returns to -2 from any phase. The
 * analysis buttons turn the counts into a temporary data set that stands in for huidigesetup while
 * a view is open.
 */
#include "experiments/gui/geheugenform.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/dialogform.h"
#include "core/format.h"
#include "core/gui/functiemodel.h"
#include "core/gui/kansedit.h"
#include "core/gui/maakwidget.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/regelbestand.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/numbers.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/resultatenvenster.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/dotplotform.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/showfrekform.h"
#include "distributions/gui/hypoth.h"
#include "platform/random.h"
#include "core/gui/modaal.h"

namespace pm {

namespace {

// Built once, on first use, and kept for the whole run. It has to be a function and not a member,
// because the constructor hands the reference to the tsimframe base before any member of the form
// exists.
const tsimvensterregel& geheugenregel()
{
    static const tsimvensterregel r = [] {
        tsimvensterregel regel{"Tgeheugenform", 5012, 0, 0, tsimsnelheden{}, QPoint(300, 200), false, std::nullopt};
        regel.toetsen = ttoetsmodus::geen;
        return regel;
    }();
    return r;
}

// The results grid takes typed counts where the game allows them.
class tresultatenmodel : public tfunctiemodel {
public:
    using tfunctiemodel::tfunctiemodel;
    // Both hooks are optional. With magbewerken empty no cell gains the editable flag, and with
    // zet empty setData refuses every edit, so the model is read-only until the form fills them
    // in.
    std::function<bool(int, int)> magbewerken;
    std::function<bool(int, int, const QString&)> zet;

    // Only adds the editable flag to what the base class gives. This decides which cells may be
    // edited; ververs decides separately, through the edit triggers of the view, when editing can
    // start at all.
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = tfunctiemodel::flags(i);
        if (magbewerken && magbewerken(i.row(), i.column()))
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& i, const QVariant& v, int rol) override
    {
        // A false from zet means the text was not accepted. The view then gets no dataChanged, and
        // the cell goes on showing the value that the model holds.
        if (rol != Qt::EditRole || !zet || !zet(i.row(), i.column(), v.toString()))
            return false;
        emit dataChanged(i, i);
        return true;
    }
};

// Measuring and drawing have to use the same size: STARTClick measures the widest word at size 15
// for the list that tekenwoorden later draws at size 15. The single word on show uses size 30.
QFont woordfont(int grootte)
{
    return QFont(QStringLiteral("Arial"), grootte);
}

// The view does not take ownership of the model, so the caller must give the model a parent of its
// own; both models here belong to the form. Editing starts switched off, and ververs turns it on
// for StringGrid1 when counts may be typed.
QTableView* grid(QWidget* ouder, const char* naam, tfunctiemodel* m)
{
    auto* t = maak<QTableView>(ouder, naam);
    t->setModel(m);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    return t;
}

// The previous current data set comes back on every way out of a view.
struct tgeheugenterug {
    std::unique_ptr<tsetup> vorige;
    // Assigning here also destroys the temporary set of the game. An object of this type must
    // therefore be declared before any window that points into that set, so that the window is
    // destroyed first.
    ~tgeheugenterug() { huidigesetup = std::move(vorige); }
};

// A view on the good counts offers no other variable and no division.
void verbergkeuzes(std::initializer_list<QWidget*> knoppen, std::initializer_list<QAction*> acties)
{
    for (QWidget* k : knoppen)
        if (k)
            k->hide();
    for (QAction* a : acties)
        if (a)
            a->setVisible(false);
}

// A leading ampersand is taken off alone and the rest is left as it is; otherwise every ampersand
// goes. Both "&Histogram" and "Histo&gram" become "Histogram".
QString zonderaccelerator(const QString& kop)
{
    return kop.startsWith(QLatin1Char('&')) ? kop.mid(1) : QString(kop).remove(QLatin1Char('&'));
}

} // namespace

// Builds the settings, players and results on the left and the step labels with the drawing area
// on the right. Both grids read straight from the model through lambdas, so they hold no data of
// their own and need a call to ververs after each change of the model.
Tgeheugenform::Tgeheugenform(QWidget* parent) : tsimframe(geheugenregel(), parent)
{
    setObjectName(QStringLiteral("Tgeheugenform"));
    setWindowTitle(QStringLiteral("Memory"));
    resize(1100, 720);
    alleenuitvoer();
    // The window has no help page.
    infobutton->hide();
    sluitbutton->setToolTip(QStringLiteral("OK"));
    herstartbutton = maak<QToolButton>(werkbalk, "herstartbutton");
    herstartbutton->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    herstartbutton->setIconSize(QSize(28, 28));
    herstartbutton->setAutoRaise(true);
    herstartbutton->setToolTip(QStringLiteral("Restart"));
    // Position 0 puts the button before everything else on the toolbar. The cast is unchecked and
    // relies on the toolbar having a horizontal box layout.
    static_cast<QHBoxLayout*>(werkbalk->layout())->insertWidget(0, herstartbutton);

    auto* hoofd = new QHBoxLayout(hoofdpaneel);
    auto* links = new QVBoxLayout;
    auto* instellingen = new QGridLayout;
    instellingen->addWidget(new QLabel(QStringLiteral("Number of words to show"), hoofdpaneel), 0, 0);
    SpinEdit1 = spin(hoofdpaneel, "SpinEdit1", geheugenminwoorden, geheugenmaxwoorden, 15);
    instellingen->addWidget(SpinEdit1, 0, 1);
    instellingen->addWidget(new QLabel(QStringLiteral("Show time"), hoofdpaneel), 1, 0);
    SpinEdit2 = maak<tkansedit>(hoofdpaneel, "SpinEdit2");
    SpinEdit2->setDecimals(2);
    // The lower bound of 0.04 seconds gives a timer interval of 40 ms in STARTClick, the upper
    // bound one of 3000 ms.
    SpinEdit2->setRange(0.04L, 3);
    SpinEdit2->setStep(0.1L);
    SpinEdit2->setValue(1);
    instellingen->addWidget(SpinEdit2, 1, 1);
    instellingen->addWidget(new QLabel(QStringLiteral("seconds"), hoofdpaneel), 1, 2);
    links->addLayout(instellingen);

    RadioGroup1 = maak<QGroupBox>(hoofdpaneel, "RadioGroup1");
    RadioGroup1->setTitle(QStringLiteral("Play game"));
    auto* ml = new QVBoxLayout(RadioGroup1);
    auto* modi = new QButtonGroup(this);
    const char* modusnamen[] = {"Individual", "With class", "Anonymous"};
    for (int k = 0; k < 3; ++k) {
        modusknoppen[static_cast<std::size_t>(k)] = new QRadioButton(QString::fromLatin1(modusnamen[k]), RadioGroup1);
        // The button id is cast straight to tgeheugenmodus in RadioGroup1Click, so the order of
        // the captions must stay equal to the order of the enum values.
        modi->addButton(modusknoppen[static_cast<std::size_t>(k)], k);
        ml->addWidget(modusknoppen[static_cast<std::size_t>(k)]);
    }
    modusknoppen[0]->setChecked(true);
    // The signal idClicked comes only from a user's click, not from setChecked, so code that
    // checks a button does not switch the mode by itself.
    connect(modi, &QButtonGroup::idClicked, this, [this](int k) { RadioGroup1Click(k); });
    links->addWidget(RadioGroup1);

    GroupBox2 = maak<QGroupBox>(hoofdpaneel, "GroupBox2");
    GroupBox2->setTitle(QStringLiteral("Players"));
    auto* pl = new QVBoxLayout(GroupBox2);
    // Page 0 holds the list of names and page 1 the count for anonymous play. RadioGroup1Click
    // selects the page by these numbers, so the order of the two addWidget calls matters.
    spelerspaginas = maak<QStackedWidget>(GroupBox2, "spelerspaginas");
    auto* namenpagina = new QWidget(spelerspaginas);
    auto* nl = new QGridLayout(namenpagina);
    nl->setContentsMargins(0, 0, 0, 0);
    Memo1 = maak<QPlainTextEdit>(namenpagina, "Memo1");
    nl->addWidget(Memo1, 0, 0, 1, 3);
    aantallabel = label(namenpagina, "aantallabel", QStringLiteral("Number of players 0"));
    nl->addWidget(aantallabel, 1, 0);
    openbutton = maak<QToolButton>(namenpagina, "openbutton");
    openbutton->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    openbutton->setToolTip(QStringLiteral("Open names"));
    nl->addWidget(openbutton, 1, 1);
    bewaarbutton = maak<QPushButton>(namenpagina, "bewaarbutton");
    bewaarbutton->setText(QStringLiteral("Save names"));
    nl->addWidget(bewaarbutton, 1, 2);
    spelerspaginas->addWidget(namenpagina);
    auto* aantalpagina = new QWidget(spelerspaginas);
    auto* al = new QVBoxLayout(aantalpagina);
    al->setContentsMargins(0, 0, 0, 0);
    al->addWidget(new QLabel(QStringLiteral("Aantal deelnemers"), aantalpagina));
    SpinEdit3 = spin(aantalpagina, "SpinEdit3", 1, geheugenmaxanoniem, 30);
    al->addWidget(SpinEdit3);
    al->addStretch(1);
    spelerspaginas->addWidget(aantalpagina);
    pl->addWidget(spelerspaginas, 2);
    klasspellen_ = new tfunctiemodel(this);
    klasspellen_->rijen = [this] { return model.spelrijen(); };
    klasspellen_->kolommen = [] { return 3; };
    klasspellen_->cel = [this](int r, int k, int rol) -> QVariant {
        if (rol == Qt::DisplayRole)
            return model.spelcel(r, k);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    };
    klasspellen_->kop = [](int k, int rol) -> QVariant {
        static const char* const koppen[] = {"No.", "Number of words", "Time"};
        return rol == Qt::DisplayRole && k >= 0 && k < 3 ? QVariant(QString::fromLatin1(koppen[k])) : QVariant();
    };
    StringGrid2 = grid(GroupBox2, "StringGrid2", klasspellen_);
    StringGrid2->setColumnWidth(0, 40);
    StringGrid2->setColumnWidth(1, 110);
    pl->addWidget(StringGrid2, 1);
    links->addWidget(GroupBox2, 1);

    auto* resultaten = new tresultatenmodel(this);
    resultaten->rijen = [this] { return model.gridrijen(); };
    resultaten->kolommen = [this] { return model.gridkolommen(); };
    resultaten->cel = [this](int r, int k, int rol) -> QVariant {
        // The edit role returns the same text as the display role, so an opened editor starts with
        // the current count and not with an empty field.
        if (rol == Qt::DisplayRole || rol == Qt::EditRole)
            return model.gridcel(r, k);
        if (rol == Qt::TextAlignmentRole) {
            // Only the first column in class mode is aligned left; the other cells are aligned
            // right as numbers.
            const bool naam = model.modus == tgeheugenmodus::klas && k == 0;
            return QVariant::fromValue(Qt::Alignment((naam ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
        }
        return {};
    };
    resultaten->kop = [this](int k, int rol) -> QVariant {
        if (rol == Qt::DisplayRole)
            return model.gridkop(k);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return {};
    };
    resultaten->magbewerken = [this](int r, int k) { return model.bewerkbaar(r, k); };
    resultaten->zet = [this](int r, int k, const QString& t) { return zetresultaat(r, k, t); };
    resultaten_ = resultaten;
    StringGrid1 = grid(hoofdpaneel, "StringGrid1", resultaten_);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(60);
    links->addWidget(StringGrid1, 2);
    auto* knoppen = new QGridLayout;
    const auto drukknop = [&](const char* naam, const char* tekst, int r, int k) {
        auto* b = maak<QPushButton>(hoofdpaneel, naam);
        b->setText(QString::fromLatin1(tekst));
        knoppen->addWidget(b, r, k);
        return b;
    };
    frekbutton = drukknop("frekbutton", "Frequency table", 0, 0);
    histobutton = drukknop("histobutton", "Histogram", 0, 1);
    databutton = drukknop("databutton", "Data analyse", 0, 2);
    besstatbutton = drukknop("besstatbutton", "Descriptive statistics", 1, 0);
    dotbutton = drukknop("dotbutton", "Dotplot", 1, 1);
    ttoetsbutton = drukknop("ttoetsbutton", "t-test", 1, 2);
    links->addLayout(knoppen);
    hoofd->addLayout(links, 0);

    auto* rechts = new QVBoxLayout;
    auto* stappen = new QHBoxLayout;
    STARTbutton = maak<QPushButton>(hoofdpaneel, "STARTbutton");
    STARTbutton->setText(QStringLiteral("START"));
    QFont vet = STARTbutton->font();
    vet.setBold(true);
    STARTbutton->setFont(vet);
    stappen->addWidget(STARTbutton);
    const char* stapteksten[] = {"Show words", "Write words", "Check words / Enter results"};
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            stappen->addWidget(new QLabel(QStringLiteral(">"), hoofdpaneel));
        QLabel* s = label(hoofdpaneel,
                          k == 0   ? "Panel1"
                          : k == 1 ? "Panel2"
                                   : "Panel3",
                          QString::fromLatin1(stapteksten[k]));
        s->setAlignment(Qt::AlignCenter);
        s->setFrameShape(QFrame::Panel);
        s->setFrameShadow(QFrame::Raised);
        s->setMinimumHeight(32);
        // Without this the label would not paint its own background, and the palette colour that
        // kleurstap sets would not show.
        s->setAutoFillBackground(true);
        stappanelen[static_cast<std::size_t>(k)] = s;
        stappen->addWidget(s, 1);
    }
    rechts->addLayout(stappen);
    PaintBox1 = maak<QWidget>(hoofdpaneel, "PaintBox1");
    PaintBox1->setMinimumSize(400, 300);
    // PaintBox1 is a plain widget without a paint method of its own; its drawing is done in
    // eventFilter.
    PaintBox1->installEventFilter(this);
    rechts->addWidget(PaintBox1, 1);
    hoofd->addLayout(rechts, 1);

    // These connections come after all widgets and models exist. Several handlers end in ververs,
    // which uses both models and StringGrid1, so a change signal during construction would reach
    // pointers that are not yet set.
    connect(herstartbutton, &QToolButton::clicked, this, [this] { herstart(); });
    connect(STARTbutton, &QPushButton::clicked, this, [this] { STARTClick(); });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { leesspelers(); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this] { SpinEdit3Change(); });
    connect(openbutton, &QToolButton::clicked, this, [this] { opennamen(); });
    connect(bewaarbutton, &QPushButton::clicked, this, [this] { bewaarnamen(); });
    connect(frekbutton, &QPushButton::clicked, this, [this] { toonweergave(tgeheugenview::frequentietabel); });
    connect(histobutton, &QPushButton::clicked, this, [this] { toonweergave(tgeheugenview::histogram); });
    connect(besstatbutton, &QPushButton::clicked, this, [this] { toonweergave(tgeheugenview::beschrijvend); });
    connect(dotbutton, &QPushButton::clicked, this, [this] { toonweergave(tgeheugenview::dotplot); });
    connect(databutton, &QPushButton::clicked, this, [this] { dataanalyse(); });
    connect(ttoetsbutton, &QPushButton::clicked, this, [this] { ttoetsClick(); });
    // Play starts in individual mode, which has no player list. RadioGroup1Click shows the box
    // again for the other two modes.
    GroupBox2->hide();
}

Tgeheugenform::~Tgeheugenform() = default;

// Brings the form back to a fresh start, but keeps the chosen mode and the text in Memo1. That is
// why the players are cleared and then read again from Memo1, and why the visibility of GroupBox2
// follows model.modus. The separate call to leesspelers is needed since herstart reads the names
// only in class mode.
void Tgeheugenform::prepareform()
{
    prepareframe();
    setWindowState(windowState() | Qt::WindowMaximized);
    model.toonstand = -2;
    SpinEdit2->setValue(1);
    model.spelers.clear();
    herstart();
    zaaiuitklok();
    model.invoer = true;
    leesspelers();
    GroupBox2->setVisible(model.modus != tgeheugenmodus::individueel);
}

// Makes one step label green and gives the others the normal button colour. The steps are 0 for
// showing, 1 for writing and 2 for checking; a value that matches none, such as the -1 from
// herstart, leaves all three neutral.
void Tgeheugenform::kleurstap(int groen)
{
    for (int k = 0; k < 3; ++k) {
        QLabel* s = stappanelen[static_cast<std::size_t>(k)];
        QPalette p = s->palette();
        p.setColor(QPalette::Window, k == groen ? QColor(0, 255, 0) : QApplication::palette().color(QPalette::Button));
        s->setPalette(p);
    }
}

// Has to follow every change to the model, the mode or toonstand, as nothing else brings the grids
// up to date. It also sets whether counts can be typed.
void Tgeheugenform::ververs()
{
    resultaten_->ververs();
    klasspellen_->ververs();
    if (model.modus == tgeheugenmodus::individueel) {
        // Five widths for the individual layout. In the other modes the number of columns comes
        // from the model, and only the first column gets a fixed width.
        const int breedten[] = {40, 50, 50, 110, 50};
        for (int k = 0; k < 5; ++k)
            StringGrid1->setColumnWidth(k, breedten[k]);
    } else {
        StringGrid1->setColumnWidth(0, 100);
    }
    // Typing is possible only after a show has ended. During a show and after a restart toonstand
    // differs from -1, so no cell opens, whatever magbewerken says.
    StringGrid1->setEditTriggers(model.invoer && model.toonstand == -1 ? QAbstractItemView::AllEditTriggers
                                                                       : QAbstractItemView::NoEditTriggers);
}

// These controls are locked only while words are on show, and come back for the next game of the
// same series.
void Tgeheugenform::instellingenaan(bool aan)
{
    for (QWidget* w :
         {static_cast<QWidget*>(STARTbutton), static_cast<QWidget*>(SpinEdit1), static_cast<QWidget*>(SpinEdit2)})
        w->setEnabled(aan);
}

// These parts stay locked from the first START until herstart, not just during a show, because a
// change of mode or names would no longer fit the games already recorded. SpinEdit3 is in neither
// list, so the number of anonymous players can still be changed between those points.
void Tgeheugenform::modusdelenaan(bool aan)
{
    for (QWidget* w :
         {static_cast<QWidget*>(RadioGroup1), static_cast<QWidget*>(openbutton), static_cast<QWidget*>(Memo1)})
        w->setEnabled(aan);
}

void Tgeheugenform::STARTClick()
{
    kleurstap(0);
    instellingenaan(false);
    modusdelenaan(false);
    // The timer counts in whole milliseconds: 1.25 seconds becomes 1250. The minimum of 1 rules
    // out an interval of 0, with which a Qt timer fires on every pass of the event loop.
    Timer1->setInterval(static_cast<int>(std::max<std::int64_t>(1, roundHalfEven(SpinEdit2->value() * 1000))));
    model.nieuwspel(SpinEdit2->value(), SpinEdit1->value(), programRandom());
    // The width can be measured only after nieuwspel has chosen the words. It is kept in a member
    // because tekenwoorden needs it later, when the whole list is laid out in columns.
    const QFontMetrics fm(woordfont(15), PaintBox1);
    breedstewoord = 0;
    for (std::int32_t i : model.gekozen)
        breedstewoord = std::max(
            breedstewoord, fm.horizontalAdvance(QString::fromLatin1(woordenlijst()[static_cast<std::size_t>(i)])));
    ververs();
    // Selects the last row, so that the game just started stands out in the history.
    if (model.modus == tgeheugenmodus::individueel)
        StringGrid1->selectRow(model.gridrijen() - 1);
    Timer1->start();
    PaintBox1->update();
}

// Handles one tick. While tik returns false the show goes on and only a repaint is needed; when it
// returns true the show is over, and the rest of the method leads the player through writing to
// checking.
void Tgeheugenform::Timer1Timer()
{
    if (model.toonstand < 0)
        return;
    if (!model.tik()) {
        PaintBox1->update();
        return;
    }
    // The timer must stop before the message opens. A modal message runs its own event loop, in
    // which further ticks would arrive and enter this method again.
    Timer1->stop();
    kleurstap(1);
    // An immediate repaint, not a queued update, so that the drawing area is up to date before the
    // message appears.
    PaintBox1->repaint();
    melding(QStringLiteral("Please write down on paper all the words you remember"), QString(), mtInformation, mbOK);
    kleurstap(2);
    // Set only after the message has been closed. From -1 on tekenwoorden lists all the words, so
    // setting it earlier would show the answers while the player is still writing.
    model.toonstand = -1;
    ververs();
    instellingenaan(true);
    PaintBox1->update();
}

void Tgeheugenform::herstart()
{
    // A show under way ends with the history it belonged to.
    Timer1->stop();
    model.toonstand = -2;
    // The spin box value goes along in every mode; class mode then takes its players from the
    // names in Memo1.
    model.herstart(SpinEdit3->value());
    if (model.modus == tgeheugenmodus::klas)
        leesspelers();
    modusdelenaan(true);
    instellingenaan(true);
    kleurstap(-1);
    ververs();
    PaintBox1->update();
}

// Runs on every change of the text in Memo1. An empty memo still gives a list with one empty
// string, not an empty list, so the model decides what counts as a player, and its number is the
// one shown.
void Tgeheugenform::leesspelers()
{
    const std::int32_t n = model.leesspelers(Memo1->toPlainText().split(QLatin1Char('\n')));
    aantallabel->setText(QStringLiteral("Number of players ") + QString::number(n));
    ververs();
}

void Tgeheugenform::RadioGroup1Click(int k)
{
    Timer1->stop();
    const auto modus = static_cast<tgeheugenmodus>(k);
    // A click on the button that is already checked also arrives here. Without this test it would
    // call herstart and wipe the games played so far.
    if (modus != laatstemodus) {
        laatstemodus = modus;
        model.modus = modus;
        herstart();
    }
    GroupBox2->setVisible(modus != tgeheugenmodus::individueel);
    spelerspaginas->setCurrentIndex(modus == tgeheugenmodus::anoniem ? 1 : 0);
}

void Tgeheugenform::SpinEdit3Change()
{
    // The count belongs to anonymous play; the named players stay as their list says.
    if (model.modus != tgeheugenmodus::anoniem)
        return;
    model.zetanoniemen(SpinEdit3->value());
    ververs();
}

// Returns whether the text was stored. A refusal gives a message with the allowed range only if
// the cell is editable; a cell that cannot be edited refuses silently.
bool Tgeheugenform::zetresultaat(int rij, int kolom, const QString& tekst)
{
    if (model.zetcel(rij, kolom, tekst))
        return true;
    if (model.bewerkbaar(rij, kolom))
        melding(QStringLiteral("Enter a whole number from 0 to ") + QString::number(model.invoermaximum(rij, kolom)),
                QString(), mtWarning, mbOK);
    return false;
}

void Tgeheugenform::opennamen()
{
    tgedeeldedialoog& d = gedeeldedialogen().txtOpenDialog;
    if (!d.Execute())
        return;
    QFile f(d.FileName);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly) && f.size() <= geheugenmaxnamenbestand)
        bytes = f.read(geheugenmaxnamenbestand + 1);
    if (f.error() != QFileDevice::NoError || !f.isOpen() || bytes.size() > geheugenmaxnamenbestand) {
        melding(QStringLiteral("The file ") + d.FileName + QStringLiteral(" cannot be read"), QString(), mtWarning,
                mbOK);
        return;
    }
    QStringList regels = leesnamenbestand(bytes);
    // Drops one empty line at the end, such as a closing line break leaves behind, so that it does
    // not turn up in the memo. The test for an empty list comes first because back needs at least
    // one element.
    if (!regels.isEmpty() && regels.back().isEmpty())
        regels.removeLast();
    // Changing the text fires textChanged, which calls leesspelers, so the players and their
    // number follow without a separate call.
    Memo1->setPlainText(regels.join(QLatin1Char('\n')));
}

void Tgeheugenform::bewaarnamen()
{
    tgedeeldedialoog& d = gedeeldedialogen().txtSaveDialog;
    if (!d.Execute())
        return;
    QString fout;
    if (schrijfregelsutf8(d.FileName, Memo1->toPlainText().split(QLatin1Char('\n')), fout) != tregelschrijven::gelukt)
        melding(QStringLiteral("Saving failed ") + fout, QString(), mtWarning, mbOK);
}

// Opens one of four views on the variable with the good counts. The set is built and counted in a
// local variable first, so the early return with fewer than three persons leaves huidigesetup
// untouched.
void Tgeheugenform::toonweergave(tgeheugenview soort)
{
    std::unique_ptr<tsetup> set = model.vertaalexperiment();
    if (set->personen().Count() < 3) {
        melding(QStringLiteral("Not enough observations"), QString(), mtInformation, mbOK);
        return;
    }
    // The old set moves into the guard before the new one takes its place. The guard stands
    // outside the try block and the windows inside it, so a window and its pointer to the variable
    // are gone before the set is replaced.
    tgeheugenterug terug{std::move(huidigesetup)};
    huidigesetup = std::move(set);
    huidigesetup->wisstatistiek();
    verdwijneditor();
    try {
        tvariabele* goed = nullptr;
        // The lookup depends on the exact name "Good" that the translated experiment gives its
        // variable. The name there and the one here must change together, since all four views use
        // the pointer.
        for (tvariabele& v : huidigesetup->variabelen())
            if (v.naam == QLatin1String("Good"))
                goed = &v;
        huidigesetup->bijwerkenvariabele(*goed);
        // Works on a copy, so that the window owns its class division and can change it without
        // touching that of the variable. The copy must be told its owner again. Only the frequency
        // table and the histogram take it over.
        auto indeling = tindeling::createcopy(goed->indeling());
        indeling->eigenaar = goed;
        switch (soort) {
        case tgeheugenview::frequentietabel: {
            Tshowfrekform w(this);
            w.indeling = std::move(indeling);
            w.huidigevariabele = goed;
            w.variabelen = {goed};
            w.maakuitvoer();
            w.titel.clear();
            w.prepareform();
            verbergkeuzes({w.Button2, w.Button4, w.Button5}, {w.Splitsen1, w.Variabele1});
            toonmodaal(w);
            break;
        }
        case tgeheugenview::histogram: {
            Tshowhistform w(this);
            w.staven = true;
            w.helpcontext = 1550;
            w.indeling = std::move(indeling);
            // Comes after the move, as the number of classes is set on the copy the window now
            // owns, based on the number of valid values.
            standaardklassenaantal(*w.indeling, goed->aantalgeldig);
            w.huidigevariabele = goed;
            w.groepmodus = 0;
            w.titel.clear();
            w.zetcaption = false;
            w.maakuitvoer();
            w.prepareform(Qt::white);
            // The normal curve is offered only if the program settings exist and have it switched
            // on.
            const bool normaal = instelling && instelling->aan(sw::selbol_hist_normaal);
            w.Checknormaal->setVisible(normaal);
            w.Normaleverdeling1->setVisible(normaal);
            w.setWindowTitle(zonderaccelerator(w.Histogram1->title()));
            verbergkeuzes({w.Button1, w.Button5, w.BitBtn1}, {w.Splitsen1, w.Variabele1});
            toonmodaal(w);
            break;
        }
        case tgeheugenview::beschrijvend: {
            Tbesstaform w(this);
            w.variabelen = {goed};
            w.huidigevariabele = goed;
            w.maakuitvoer();
            w.prepareform();
            verbergkeuzes({w.Button1, w.Button2}, {w.Splitsen1, w.Variabele1});
            toonmodaal(w);
            break;
        }
        case tgeheugenview::dotplot: {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            Tdotplotform w(this);
            w.huidigevariabele = goed;
            w.groepenapart = huidigesetup->gesplitst ? 1 : 0;
            w.titel.clear();
            w.maakuitvoer();
            w.prepform();
            w.prepareform(Qt::white);
            verbergkeuzes({w.Button1, w.Button2}, {w.Splitsen1, w.Variabele1});
            // The wait cursor covers only the preparation and must be gone before the window takes
            // input.
            QApplication::restoreOverrideCursor();
            toonmodaal(w);
            break;
        }
        }
    } catch (const std::exception& e) {
        // Qt keeps override cursors on a stack, so each one set needs one restore. An exception
        // during the dot plot's preparation skips the normal restore, and this makes up for it;
        // the other views set no cursor.
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
    }
    showeditor();
}

void Tgeheugenform::dataanalyse()
{
    // From here until the assignment below huidigesetup is null. The guard puts the old set back
    // when the method returns, so toonresultatenvenster must not return before its window is
    // closed.
    tgeheugenterug terug{std::move(huidigesetup)};
    try {
        huidigesetup = model.vertaalexperiment();
        huidigesetup->wisstatistiek();
        verdwijneditor();
        toonresultatenvenster(this);
    } catch (const std::exception& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
    }
    showeditor();
    ververs();
}

void Tgeheugenform::ttoetsClick()
{
    // An empty result means that the model has too few observations for the test. The test works
    // from the count, mean and standard deviation alone, so huidigesetup does not need to be
    // replaced here.
    const std::optional<tgeheugentoets> t = model.ttoets();
    if (!t) {
        melding(QStringLiteral("Not enough observations"), QString(), mtInformation, mbOK);
        return;
    }
    verdwijneditor();
    Thypotheseform1 venster(this);
    // The general preparation comes first, and the values of the game are filled in on top of it.
    venster.prepareform();
    zetgeheugenspel(venster, t->n, getaldecimalen(5, t->gemiddelde), getaldecimalen(5, t->sd));
    toonmodaal(venster);
    showeditor();
}

// Paints by phase: nothing but white before a game, the full list at -1, and otherwise the single
// word at position toonstand.
void Tgeheugenform::tekenwoorden(QPainter& p, QSize grootte)
{
    p.fillRect(QRect(QPoint(0, 0), grootte), Qt::white);
    if (model.toonstand == -2)
        return;
    p.setPen(Qt::black);
    const auto woord = [&](std::size_t i) {
        // The entries of gekozen are not words but indexes into woordenlijst, so a position in the
        // game is translated in two steps.
        return QString::fromLatin1(woordenlijst()[static_cast<std::size_t>(model.gekozen[i])]);
    };
    if (model.toonstand == -1) {
        p.setFont(woordfont(15));
        const QFontMetrics fm = p.fontMetrics();
        const auto K = static_cast<std::int32_t>(model.gekozen.size());
        const std::vector<QPoint> plaatsen =
            geheugenwoordplaatsen(grootte.width(), grootte.height(), fm.height() + 5, K, breedstewoord);
        // The positions are the top left corners of the words, while drawText expects the
        // baseline; adding the ascent moves from one to the other.
        for (std::size_t i = 0; i < plaatsen.size(); ++i)
            p.drawText(plaatsen[i] + QPoint(0, fm.ascent()), woord(i));
        return;
    }
    // Past the last word the area stays white. This also protects the index used below.
    if (static_cast<std::size_t>(model.toonstand) >= model.gekozen.size())
        return;
    p.setFont(woordfont(30));
    const QFontMetrics fm = p.fontMetrics();
    const QString w = woord(static_cast<std::size_t>(model.toonstand));
    // Centred across the width, with the text box ending at half the height. In an area 800 wide
    // and 600 high, a word 200 wide with font height 45 and ascent 36 starts at x = 300 with its
    // baseline at 291, and fills 255 to 300.
    p.drawText(
        QPoint((grootte.width() - fm.horizontalAdvance(w)) / 2, grootte.height() / 2 - fm.height() + fm.ascent()), w);
}

bool Tgeheugenform::eventFilter(QObject* object, QEvent* event)
{
    if (object == PaintBox1 && event->type() == QEvent::Paint) {
        QPainter p(PaintBox1);
        tekenwoorden(p, PaintBox1->size());
        // Returning true ends the paint event here, so the widget's own handling does not follow.
        // All other events go on to the base class, which has filters of its own.
        return true;
    }
    return tsimframe::eventFilter(object, event);
}

std::vector<tsimframe::tinfohint> Tgeheugenform::infohints()
{
    return {
        {QStringLiteral("The capacity of short memory is 7\u00B12 chunks of information.\n"
                        "(after a classic study of the span of immediate memory, 1956)\n"
                        "There is a list of 1000 words from which 15 are randomly selected.\n"
                        "You can play this game alone or with the class. If you play with the class you first have to "
                        "enter the players' names. You can analyze the results of the experiment in more depth with "
                        "Data Analysis.\n"
                        "You can obtain a graph or table of the graph direct with a button."),
         nullptr, std::nullopt, false}};
}

} // namespace pm
