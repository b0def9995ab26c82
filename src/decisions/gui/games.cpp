/*
 * Runs the window that shows a collection of game trees, one tab per tree, and opens and saves
 * them. The constructor builds the widgets and may read a start file, prepareform makes sure there
 * is a collection and fills the tabs, and activerenboom readies the chosen tree. From there
 * tekenen leads to the screen: it measures the area, renders the tree, sizes the drawing widget
 * and asks for the repaint that Tspelvlak answers. The global huidigspel is a plain pointer into
 * spellen, so code that replaces a game or the collection has to point it at a living game before
 * anything draws.
 */
#include "decisions/gui/games.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "core/bestandsdialogen.h"
#include "core/modelbestand.h"
#include "core/regelbestand.h"
#include "core/streamfields.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "core/werkopgeven.h"
#include "decisions/efgbestand.h"
#include "decisions/gui/normal.h"
#include "decisions/varsgames.h"

namespace pm {

QString spelbestand;
int speltab = 0;

QFont& spellettertype()
{
    // Built at the first call instead of at program start. Callers share this one object, so a
    // change made through the reference reaches a tree the next time activerenboom runs for it.
    static QFont font = spelcanvasfont();
    return font;
}

namespace {

const QString gamesopenfilter = QStringLiteral("*.games|*.games|Gambit bestanden(*.efg)|*.efg");
const QString gamesbewaarfilter = QStringLiteral("*.games|*.games|*.efg|*.efg");
const QString gamesextensie = QStringLiteral("games");

QToolButton* knop(QWidget* ouder, QStyle::StandardPixmap beeld, const QString& hint)
{
    auto* k = new QToolButton(ouder);
    k->setIcon(ouder->style()->standardIcon(beeld));
    k->setToolTip(hint);
    k->setAutoRaise(true);
    return k;
}

bool isefg(const QString& naam)
{
    // suffix() takes the part after the last dot, and case is ignored: "tree.v2.EFG" counts as an
    // .efg file.
    return QFileInfo(naam).suffix().compare(QStringLiteral("efg"), Qt::CaseInsensitive) == 0;
}

// The game of an .efg file on a tab of its own after the others; spelbestand stays.
void openefg(TgamesForm& f, const QString& naam)
{
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    QString fout;
    auto spel = leesefgbestand(naam, &spelbitmap, uitkomst, fout);
    if (!spel) {
        melding(fout, QString(), mtWarning, mbOK);
        return;
    }
    spellen->spellen.push_back(std::move(spel));
    tgamesboom* nieuw = spellen->spellen.back().get();
    // The new game takes over the tab that adds games, and a fresh "+" follows it. With three
    // games on tabs 0 to 2 the add tab is 3; after the push the size is 4, so tab becomes 3 and
    // the new "+" gets 4.
    const int tab = static_cast<int>(spellen->spellen.size()) - 1;
    {
        // Selecting the tab would otherwise run TabControl1Change, and the tree would be laid out
        // there and again by activerenboom below.
        const QSignalBlocker stil(f.TabControl1);
        f.TabControl1->setTabText(tab, nieuw->naam);
        f.TabControl1->addTab(QStringLiteral("+"));
        f.TabControl1->setCurrentIndex(tab);
    }
    huidigspel = nieuw;
    speltab = tab;
    f.activerenboom();
}

// Only the current game, as text lines through a temporary file; spelbestand stays.
void bewaarefg(const QString& naam)
{
    QStringList regels;
    tefgverlies verlies;
    QString fout;
    try {
        huidigspel->naarefg(regels, &verlies);
    } catch (const tefgfout& e) {
        fout = e.reden;
    }
    // Both kinds of failure end in the one message below: a reason caught from the conversion
    // skips the writing through the short-circuit, and a failed write is handed fout for its own
    // reason.
    if (fout.isEmpty() && schrijfregels1252(naam, regels, fout) == tregelschrijven::gelukt) {
        meldverlorenteksten(naam, verlies.aantal, verlies.eerste);
        return;
    }
    melding(QStringLiteral("Cannot save ") + naam + QStringLiteral(": ") + fout, QString(), mtWarning, mbOK);
}

// The games of a set read from a file, or the reason it gave none.
std::unique_ptr<tgamesarray> leesspellen(const QString& naam)
{
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    auto nieuw = tgamesarray::laadvanurl(naam, &spelbitmap, uitkomst);
    // A set can come back together with a failure code, so the pointer alone does not prove that
    // the file was read.
    if (!nieuw || uitkomst != tleesuitkomst::gelezen) {
        meldmodelleesfout(naam, uitkomst);
        // A failed download still gives the example set; a local failure none.
        return nieuw && uitkomst == tleesuitkomst::nietgeopend ? std::move(nieuw) : nullptr;
    }
    return nieuw;
}

// Calls back when the watched widget's size changed.
class maatwacht : public QObject {
public:
    maatwacht(QObject* ouder, std::function<void()> f) : QObject(ouder), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            f_();
        // False passes the event on to the watched widget; the filter merely observes it.
        return false;
    }

private:
    std::function<void()> f_;
};

// Push buttons as wide as their text: the style's minimum of 80 pixels for each would make the
// top panel wider than the window.
void smalleknoppen(std::initializer_list<QPushButton*> knoppen)
{
    // The width is the text plus 24 pixels, with 32 as the floor: a text of 30 pixels gives 54,
    // one of 5 pixels gives 32 instead of 29.
    for (QPushButton* b : knoppen)
        b->setFixedWidth(std::max(32, b->fontMetrics().horizontalAdvance(b->text()) + 24));
}

} // namespace

Tspelvlak::Tspelvlak(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // widget itself. That is why it fills with white when there is no game.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Tspelvlak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (huidigspel)
        huidigspel->afbeelden(p, width(), height());
    else
        p.fillRect(rect(), Qt::white);
}

TgamesForm::TgamesForm(QWidget* parent) : TshoweditForm(parent)
{
    setObjectName(QStringLiteral("gamesform"));
    setWindowTitle(QStringLiteral("Game theory"));
    resize(1057, 534);
    setWindowState(Qt::WindowMaximized);

    titellabel = new QLabel(QStringLiteral("Game theory"), this);
    QFont titel = titellabel->font();
    titel.setBold(true);
    titel.setPixelSize(19);
    titellabel->setFont(titel);
    SpeedButton2 = knop(this, QStyle::SP_FileDialogNewFolder, QStringLiteral("Compose new tree"));

    LMDGroupBox1 = new QGroupBox(QStringLiteral("Backwards Induction"), this);
    auto* inductie = new QHBoxLayout(LMDGroupBox1);
    BitBtn2 = new QPushButton(QStringLiteral("Start"), LMDGroupBox1);
    BitBtn12 = new QPushButton(QStringLiteral("<<"), LMDGroupBox1);
    BitBtn4 = new QPushButton(QStringLiteral("<"), LMDGroupBox1);
    BitBtn3 = new QPushButton(QStringLiteral(">"), LMDGroupBox1);
    BitBtn11 = new QPushButton(QStringLiteral(">>"), LMDGroupBox1);
    BitBtn5 = new QPushButton(QStringLiteral("Stop"), LMDGroupBox1);
    for (QPushButton* b : {BitBtn2, BitBtn12, BitBtn4, BitBtn3, BitBtn11, BitBtn5}) {
        inductie->addWidget(b);
        // Before a run just Start can be pressed; weergavebijwerken later sets the step buttons by
        // the step counter.
        b->setEnabled(b == BitBtn2);
    }
    smalleknoppen({BitBtn2, BitBtn12, BitBtn4, BitBtn3, BitBtn11, BitBtn5});
    Button2 = new QPushButton(QStringLiteral("Normalform"), this);
    GroupBox3 = new QGroupBox(QStringLiteral("Nash Equilibrium"), this);
    GroupBox3->setEnabled(false);

    SpeedButton4 = knop(this, QStyle::SP_FileIcon, QStringLiteral("New free tree"));
    SpeedButton5 = knop(this, QStyle::SP_DialogOpenButton, QStringLiteral("Open tree"));
    SpeedButton1 = knop(this, QStyle::SP_DialogSaveButton, QStringLiteral("Save tree"));
    editorbutton = knop(this, QStyle::SP_FileDialogListView, QString());
    OKBtn = knop(this, QStyle::SP_DialogCloseButton, QStringLiteral("Close"));
    // Has to come before the next line: BitBtn7 to BitBtn10 start as null, and smalleknoppen
    // dereferences them.
    weergavemaken();
    smalleknoppen({BitBtn7, BitBtn9, BitBtn8, BitBtn10});

    auto* Panel1 = new QWidget(this);
    Panel1->setFixedHeight(105);
    auto* balk = new QHBoxLayout(Panel1);
    balk->addWidget(titellabel);
    balk->addWidget(SpeedButton2);
    balk->addWidget(LMDGroupBox1);
    balk->addWidget(Button2);
    // The equilibrium's strategies take what the window has to spare.
    balk->addWidget(GroupBox3, 1);
    // The tool bar in rows, so that the panel fits the window's design width of 1057.
    auto* werkbalk = new QGridLayout;
    werkbalk->setSpacing(4);
    // Four buttons to a row: the sixth, with plek 5, lands in row 1, column 1.
    int plek = 0;
    for (QToolButton* k : gereedschap()) {
        werkbalk->addWidget(k, plek / 4, plek % 4);
        ++plek;
    }
    balk->addLayout(werkbalk);

    TabControl1 = new QTabBar(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setExpanding(false);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    PaintBox1 = new Tspelvlak(ScrollBox1);
    ScrollBox1->setWidget(PaintBox1);
    // tekenen sets the size of PaintBox1 itself; a resizable widget would be stretched by the
    // scroll area and lose it.
    ScrollBox1->setWidgetResizable(false);
    // The scroll bars come and go with the drawing's size, and the area with them.
    ScrollBox1->viewport()->installEventFilter(new maatwacht(this, [this] { opnieuwindelen(); }));

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->addWidget(Panel1);
    hoofd->addWidget(TabControl1);
    auto* onder = new QHBoxLayout;
    onder->setSpacing(0);
    // maakbewerking installs its event filter on PaintBox1 and TabControl1 and connects
    // SpeedButton2, so these three must exist by now.
    onder->addWidget(maakbewerking());
    onder->addWidget(ScrollBox1, 1);
    hoofd->addLayout(onder, 1);

    // The bitmap is as large as the screen, so any visible part fits.
    const QScreen* scherm = QGuiApplication::primaryScreen();
    // A size of 1920 by 1080 is assumed when Qt reports no screen. A new bitmap is assigned to the
    // same global object, so the address handed to the games stays valid.
    const QSize grootte = scherm ? scherm->size() : QSize(1920, 1080);
    if (spelbitmap.size() != grootte)
        spelbitmap = maakbitmap(grootte);

    if (!huidigspel && !startbestandgames.isEmpty()) {
        const QString naam = startbestandgames;
        // Cleared before the reading, so the start file is tried once, also when it fails. A
        // failure leaves spellen null, and prepareform then creates a set.
        startbestandgames.clear();
        spellen = leesspellen(naam);
        if (spellen) {
            spelbestand = naam;
            speltab = 0;
        }
    }

    tabmenukoppelen();
    connect(TabControl1, &QTabBar::currentChanged, this, &TgamesForm::TabControl1Change);
    connect(SpeedButton4, &QToolButton::clicked, this, &TgamesForm::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TgamesForm::SpeedButton5Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TgamesForm::SpeedButton1Click);
    connect(Button2, &QPushButton::clicked, this, &TgamesForm::Button2Click);
    // accept() ends in done(), so this button also passes the question about unsaved work.
    connect(OKBtn, &QToolButton::clicked, this, &QDialog::accept);
}

TgamesForm::~TgamesForm()
{
    delete bewerkfilter_;
    // Read while the tab bar still exists; tabsopbouwen of the next window starts from it.
    speltab = TabControl1->currentIndex();
    normalnietgeldig();
    if (huidigspel && huidigspel->wortel)
        huidigspel->wortel->updownsvrijgeven();
}

void TgamesForm::prepareform()
{
    koppeleditorknoppen(editorbutton);
    schermbepalen();
    // Null when no earlier window left a collection and no start file gave one. Games from an
    // earlier window are kept.
    if (!spellen) {
        spellen = tgamesarray::create(false, &spelbitmap);
        speltab = 0;
    }
    // The open and save dialogs start from spelbestand, so until a file has been opened or saved a
    // folder takes its place.
    if (spelbestand.isEmpty())
        spelbestand = bestandenmap;
    tabsopbouwen();
}

void TgamesForm::tabsopbouwen()
{
    // Removing, adding and selecting tabs makes the tab bar report changes. Without the flag
    // TabControl1Change would act on a half-built row of tabs.
    tabsbouwen_ = true;
    while (TabControl1->count() > 0)
        TabControl1->removeTab(0);
    for (const auto& g : spellen->spellen)
        TabControl1->addTab(g->naam);
    // The last tab adds a game; empty until one was added in this window.
    TabControl1->addTab(QString());
    const int n = static_cast<int>(spellen->spellen.size());
    // A remembered tab outside the collection falls back to the first: with three games, 5 and -1
    // both give 0. The collection must hold at least one game, because tab is used as an index
    // just below.
    const int tab = speltab >= 0 && speltab < n ? speltab : 0;
    TabControl1->setCurrentIndex(tab);
    tabsbouwen_ = false;
    huidigspel = spellen->spellen[static_cast<std::size_t>(tab)].get();
    activerenboom();
}

void TgamesForm::TabControl1Change(int index)
{
    // Qt reports index -1 when the last tab has gone.
    if (tabsbouwen_ || index < 0 || !spellen)
        return;
    // Has to come before huidigspel changes, because closing the normal form concerns the game
    // shown until now: normalafsluiten resets the flag of whichever game huidigspel points to.
    normalnietgeldig();
    const int n = static_cast<int>(spellen->spellen.size());
    // The tab after the games is the one that adds a game. With three games, index 3 creates a
    // fourth, named "Games 4".
    if (index >= n) {
        spellen->spellen.push_back(tgamesboom::create(true, &spelbitmap));
        tgamesboom* nieuw = spellen->spellen.back().get();
        nieuw->naam = QStringLiteral("Games ") + QString::number(index + 1);
        tabsbouwen_ = true;
        TabControl1->setTabText(index, nieuw->naam);
        TabControl1->addTab(QStringLiteral("+"));
        tabsbouwen_ = false;
        huidigspel = nieuw;
    } else {
        huidigspel = spellen->spellen[static_cast<std::size_t>(index)].get();
    }
    speltab = index;
    activerenboom();
}

void TgamesForm::activerenboom()
{
    // Goes first because the editors and drags hold pointers to nodes of the tree shown before,
    // which may already have been freed.
    bewerkingstoppen();
    spelschuifx = spelschuify = 0;
    if (!huidigspel)
        return;
    tgamesboom& g = *huidigspel;
    g.font = spellettertype();
    g.wortel->spelkoppelen(&g);
    g.ketenmaken();
    g.strategieenmaken();
    // The zoom belongs to the game, so the area has to be measured again for this one before
    // herberekenen lays it out.
    schermbepalen();
    g.herberekenen();
    tekenen();
}

void TgamesForm::schermbepalen()
{
    const QSize zicht = ScrollBox1->viewport()->size();
    // At zoom 50 a viewport of 1000 by 600 pixels shows 2000 by 1200 units of the drawing. A zoom
    // of zero or less counts as 100, which also keeps the divisions below defined.
    const long double zoom = huidigspel && huidigspel->zoom > 0 ? huidigspel->zoom : 100;
    spelvenster.vlakbreedte = zicht.width();
    spelvenster.vlakhoogte = zicht.height();
    spelvenster.beeldbreedte = static_cast<std::int32_t>(zicht.width() * 100 / zoom);
    spelvenster.beeldhoogte = static_cast<std::int32_t>(zicht.height() * 100 / zoom);
    const QScreen* scherm = QGuiApplication::primaryScreen();
    const QSize s = scherm ? scherm->size() : QSize(1920, 1080);
    // The margins follow the screen, not the window: 1920 by 1080 gives 128 and 36.
    spelvenster.margex = s.width() / 15;
    spelvenster.margey = s.height() / 30;
}

void TgamesForm::tekenen()
{
    if (!huidigspel)
        return;
    // Resizing PaintBox1 changes the range of the scroll bars and can move them, so their
    // positions are kept here and put back afterwards.
    const int sx = ScrollBox1->horizontalScrollBar()->value();
    const int sy = ScrollBox1->verticalScrollBar()->value();
    schermbepalen();
    tgamesboom& g = *huidigspel;
    // A pending redraw goes before the resize, which reads schuifbreedte and schuifhoogte.
    if (g.hertekenen)
        g.weergeven();
    PaintBox1->resize(std::max(g.schuifbreedte, spelvenster.vlakbreedte),
                      std::max(g.schuifhoogte, spelvenster.vlakhoogte));
    ScrollBox1->horizontalScrollBar()->setValue(sx);
    ScrollBox1->verticalScrollBar()->setValue(sy);
    // Read back instead of taken from sx and sy, because setValue limits a position to the new
    // range. The drawing below has to use the offsets that really hold.
    spelschuifx = ScrollBox1->horizontalScrollBar()->value();
    spelschuify = ScrollBox1->verticalScrollBar()->value();
    g.weergeven();
    weergavebijwerken();
    PaintBox1->update();
}

void TgamesForm::opnieuwtekenen()
{
    tekenen();
}

void TgamesForm::opnieuwindelen()
{
    if (!huidigspel || indelend_)
        return;
    indelend_ = true;
    schermbepalen();
    huidigspel->herberekenen();
    tekenen();
    indelend_ = false;
}

// The tree was laid out for the area before the window had its size; each of these gives it the
// area's real size.
void TgamesForm::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    opnieuwindelen();
}

void TgamesForm::showEvent(QShowEvent* e)
{
    TshoweditForm::showEvent(e);
    opnieuwindelen();
}

void TgamesForm::changeEvent(QEvent* e)
{
    TshoweditForm::changeEvent(e);
    // The event also comes when the window loses its activation; that case is left out.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        opnieuwindelen();
}

void TgamesForm::normalafsluiten()
{
    // Clearing a QPointer forgets the window without deleting it.
    normaalvorm.clear();
    if (huidigspel)
        huidigspel->normaalvormopen = false;
}

void TgamesForm::SpeedButton4Click()
{
    normalnietgeldig();
    const int tab = TabControl1->currentIndex();
    // The tab that adds games has no tree to replace, so its index, equal to the number of games,
    // is refused here.
    if (!spellen || tab < 0 || tab >= static_cast<int>(spellen->spellen.size()))
        return;
    auto& plek = spellen->spellen[static_cast<std::size_t>(tab)];
    // The assignment frees the old tree. huidigspel still points at it until it is set below, so
    // nothing that reads huidigspel may come in between.
    plek = tgamesboom::create(true, &spelbitmap);
    plek->naam = QStringLiteral("Games ") + QString::number(tab + 1);
    TabControl1->setTabText(tab, plek->naam);
    huidigspel = plek.get();
    activerenboom();
}

void TgamesForm::SpeedButton5Click()
{
    QString naam = spelbestand;
    if (!openbestandsdialoog(naam, gamesextensie, gamesopenfilter))
        return;
    // After the dialog, so that cancelling leaves the normal form open.
    normalnietgeldig();
    if (isefg(naam)) {
        openefg(*this, naam);
        return;
    }
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    auto nieuw = tgamesarray::laadvanurl(naam, &spelbitmap, uitkomst);
    // The games and the tabs stay unless the whole file was read.
    if (!nieuw || uitkomst != tleesuitkomst::gelezen) {
        meldmodelleesfout(naam, uitkomst);
        return;
    }
    // The move below frees the old games; the pointer is dropped first so that it does not outlive
    // them.
    huidigspel = nullptr;
    spellen = std::move(nieuw);
    gewijzigd_ = false;
    spelbestand = naam;
    speltab = 0;
    tabsopbouwen();
    // tabsopbouwen leaves the add tab without a caption.
    TabControl1->setTabText(TabControl1->count() - 1, QStringLiteral("+"));
}

void TgamesForm::SpeedButton1Click()
{
    bewaren();
}

bool TgamesForm::bewaren()
{
    if (!spellen)
        return false;
    // A copy, so that a cancelled dialog or a failed write leaves the remembered name as it was.
    QString naam = spelbestand;
    if (!bewaarbestandsdialoog(naam, gamesextensie, gamesbewaarfilter, true))
        return false;
    if (isefg(naam)) {
        // One game of the collection: the others may still hold work.
        if (huidigspel)
            bewaarefg(naam);
        return false;
    }
    // The tab's caption is the game's name in the file.
    for (std::size_t i = 0; i < spellen->spellen.size(); ++i)
        spellen->spellen[i]->naam = TabControl1->tabText(static_cast<int>(i));
    if (!spellen->bewaar(naam)) {
        melding(QStringLiteral("Cannot save ") + naam, QString(), mtWarning, mbOK);
        return false;
    }
    spelbestand = naam;
    gewijzigd_ = false;
    return true;
}

void TgamesForm::done(int result)
{
    // Escape, Close and the window's own close button all end here.
    edit1afsluiten();
    // A player name still being typed was applied just above and may have set gewijzigd_, so it
    // counts here. Returning without the base class's done() keeps the window open.
    if (gewijzigd_ && !magwerkopgeven(QStringLiteral("Game tree has changed\rSave games?"), [this] { return bewaren(); }))
        return;
    TshoweditForm::done(result);
}

} // namespace pm
