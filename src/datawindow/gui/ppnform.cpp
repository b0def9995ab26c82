/*
 * Builds the data analysis window and keeps its commands in step with the loaded dataset. The
 * constructor makes the button bars, grid pages and status bar, and fills the menus from the
 * command table. An action carries no code of its own: when triggered, it looks up its handler by
 * name in handlers_. prepareform brings the window in line with huidigesetup, the profile and
 * plotmodus, so plotmodus has to be set before it runs. geeftelling and pasregelstoe then refresh
 * the record count and the enabled commands, and done records that the window is closing.
 */
#include "datawindow/gui/ppnform.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/aggregateform.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/formulevensters.h"
#include "datawindow/gui/lijstvensters.h"
#include "datawindow/gui/kaartbak.h"
#include "datawindow/gui/selmultisform.h"
#include "datawindow/kiezers/gui/selmultiform.h"
#include "datawindow/gui/weergaven.h"
#include "output/opdracht.h"
#include "output/woordform.h"
#include "core/gui/info.h"
#include "core/datasetwissel.h"

namespace pm {

namespace {

// The grid and printer font. "Lineprinter" is no font a Linux desktop has: like the other font
// names it resolves to a metric stand-in, here a monospaced one.
QFont lijnprinterfont()
{
    // Qt keeps font substitutions for the whole application, so a static initialiser registers
    // them once, at the first call, and not again for later fonts.
    static const bool vervangen = [] {
        QFont::insertSubstitutions(QStringLiteral("Lineprinter"),
                                   {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
        return true;
    }();
    (void)vervangen;
    QFont f(QStringLiteral("Lineprinter"), 8);
    // If neither substitute is installed, this hint still steers Qt towards a fixed-pitch font.
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

// Only decodes UTF-8. An ampersand in a caption stays in and still works as Qt's mnemonic mark in
// menus and actions.
QString zonderopmaak(const char* caption)
{
    return QString::fromUtf8(caption);
}

} // namespace

// Returns a reference to one function shared by the whole program, so a caller can assign another
// in its place. The default is the system beep.
std::function<void()>& Tppnform::beep()
{
    static std::function<void()> b = [] { QApplication::beep(); };
    return b;
}

// The order of the steps matters: hoofdlayout_ stacks widgets in the order they are added, so the
// bars come above the grid, and FormCreate needs Label3 from bouwknoppen and Notebook1 from
// bouwtabel. Handlers may be installed after the menus, because koppel looks them up only when an
// action is triggered.
Tppnform::Tppnform(QWidget* parent) : TshoweditForm(parent)
{
    setObjectName(QStringLiteral("ppnform"));
    hoofdlayout_ = new QVBoxLayout(this);
    hoofdlayout_->setContentsMargins(0, 0, 0, 0);
    hoofdlayout_->setSpacing(0);
    MainMenu3 = new QMenuBar(this);
    MainMenu3->setObjectName(QStringLiteral("MainMenu3"));
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->hide();
    hoofdlayout_->setMenuBar(MainMenu3);
    PopupMenu1 = new QMenu(this);
    PopupMenu2 = new QMenu(this);
    bouwknoppen();
    bouwtabel();
    bouwmenus();
    installeerhandlers();
    FormCreate();
}

// This body runs while kaartbak and the other members still exist, so both grid pointers can be
// used here. Qt deletes the child widgets later, in the base class, when the members that the
// lambdas reach through this are gone. A new grid handler that uses this window has to be cleared
// here as well.
Tppnform::~Tppnform()
{
    // The children outlive this part of the window: nothing of theirs may call back into it.
    ListBox1->removeEventFilter(this);
    for (TDrawGrid* g : {DrawGrid1, DrawGrid2}) {
        g->endEdit(false);
        g->OnDrawCell = {};
        g->OnGetEditText = {};
        g->OnSetEditText = {};
        g->OnSelectCell = {};
        g->OnKeyPress = {};
        g->OnMouseDown = {};
        g->OnDblClick = {};
        g->OnTopLeftChanged = {};
        g->OnColumnResized = {};
        g->OnKeyDown = {};
        g->OnMouseMove = {};
        g->OnMouseUp = {};
        g->OnPaintOverlay = {};
    }
}

// Sets the state of a window that has no dataset yet. bestandenopenen starts true, which lets
// pasregelstoe enable the commands that open files, and helpcontext is the page Help2Click shows
// for the table.
void Tppnform::FormCreate()
{
    bezigmetladen = false;
    enquetedata = false;
    plotmodus = false;
    sluiten = false;
    bestandenopenen = true;
    move(0, 0);
    setMinimumSize(400, 200);
    helpcontext = 1570;
    Notebook1->setCurrentIndex(0);
    FontDialog1 = lijnprinterfont();
    printerfont = lijnprinterfont();
    Label3->setText(QStringLiteral("This is the sample"));
    setWindowTitle(QStringLiteral("Data analysis"));
}

void Tppnform::bouwknoppen()
{
    // Adds the bar to the main layout at once, so the order of the calls is the order from top to
    // bottom.
    auto maakbalk = [this](const char* naam) {
        auto* w = new QWidget(this);
        w->setObjectName(QString::fromLatin1(naam));
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(2, 2, 2, 2);
        l->setSpacing(2);
        hoofdlayout_->addWidget(w);
        return w;
    };
    Panel1 = maakbalk("Panel1");
    Panel10 = maakbalk("Panel10");
    ToolBar1 = new QWidget(Panel10);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* tl = new QHBoxLayout(ToolBar1);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->setSpacing(2);
    Panel10->layout()->addWidget(ToolBar1);
    Panel12 = new QWidget(this);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    auto* l12 = new QHBoxLayout(Panel12);
    Label3 = new QLabel(Panel12);
    l12->addWidget(Label3);
    Panel12->hide();
    hoofdlayout_->addWidget(Panel12);

    // Only entries for the two bars become buttons; bouwmenus handles the menu entries of the same
    // table. Buttons for Panel10 go into ToolBar1, which has its own layout inside that panel.
    for (const tcommando& c : commandotabel()) {
        if (c.plek != tplek::Panel1 && c.plek != tplek::Panel10)
            continue;
        maakknop(c, c.plek == tplek::Panel1 ? Panel1 : ToolBar1);
    }
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAutoFillBackground(true);
    Label1->setMinimumWidth(160);
    // The label is added after the buttons and has the stretch, so it takes the width they leave.
    static_cast<QHBoxLayout*>(Panel1->layout())->addWidget(Label1, 1);
    static_cast<QHBoxLayout*>(Panel10->layout())->addStretch(1);
    // A name that is not in the table gives null here. SpeedButton1 and SpeedButton2 are used
    // right below, and prepareform uses SpeedButton13 and SpeedButton14 without a test, so these
    // names have to stay in the command table.
    editorbutton = knoppen_.value(QStringLiteral("editorbutton"));
    SpeedButton16 = knoppen_.value(QStringLiteral("SpeedButton16"));
    SpeedButton2 = knoppen_.value(QStringLiteral("SpeedButton2"));
    SpeedButton1 = knoppen_.value(QStringLiteral("SpeedButton1"));
    SpeedButton13 = knoppen_.value(QStringLiteral("SpeedButton13"));
    SpeedButton14 = knoppen_.value(QStringLiteral("SpeedButton14"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2}) {
        b->defaultAction()->setCheckable(true);
        b->defaultAction()->setChecked(true);
    }
    Panel10->hide();
}

// The button belongs to ouder, which must already have a layout, and the action belongs to the
// button. Text, enabled state and check mark pass from the action to the button, but visibility
// does not, so hiding a command means hiding both.
QToolButton* Tppnform::maakknop(const tcommando& c, QWidget* ouder)
{
    auto* b = new QToolButton(ouder);
    const QString naam = QString::fromLatin1(c.naam);
    b->setObjectName(naam);
    auto* a = new QAction(zonderopmaak(c.caption), b);
    a->setObjectName(naam);
    a->setToolTip(zonderopmaak(c.hint));
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ouder->layout()->addWidget(b);
    knoppen_.insert(naam, b);
    acties_.insert(naam, a);
    koppel(c, a);
    return b;
}

// The order of the pages is fixed: index 0 is the table and index 1 the card view.
// makemultipuntbox, Help2Click and prepareform rely on these numbers.
void Tppnform::bouwtabel()
{
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    auto* pagina0 = new QWidget(Notebook1);
    auto* l0 = new QVBoxLayout(pagina0);
    l0->setContentsMargins(0, 0, 0, 0);
    DrawGrid1 = new TDrawGrid(pagina0);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    l0->addWidget(DrawGrid1);
    // The parent is the viewport and not the grid, so the button lies over the cells and shares
    // their coordinates.
    Button1 = new QToolButton(DrawGrid1->viewport());
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("..."));
    Button1->hide();
    Notebook1->addWidget(pagina0);
    auto* pagina1 = new QWidget(Notebook1);
    kaartbak = std::make_unique<Tkaartbak>(*this, pagina1);
    // These pointers are shortcuts to widgets that kaartbak made; kaartbak must exist before they
    // are read.
    Panel4 = kaartbak->Panel4;
    Panel6 = kaartbak->Panel6;
    DrawGrid2 = kaartbak->DrawGrid2;
    Notebook1->addWidget(pagina1);
    hoofdlayout_->addWidget(Notebook1, 1);

    // Panel2 is added to no layout: it lies over the other widgets, and resizing the window
    // neither moves nor sizes it.
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAutoFillBackground(true);
    auto* l2 = new QVBoxLayout(Panel2);
    l2->setContentsMargins(2, 2, 2, 2);
    Panel2kop = new QLabel(Panel2);
    ListBox1 = new QListWidget(Panel2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // Sends the events of the list through the window's event filter first. The destructor takes
    // the filter away again.
    ListBox1->installEventFilter(this);
    l2->addWidget(Panel2kop);
    l2->addWidget(ListBox1);
    Panel2->hide();
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { add_selection(); });

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    paneel_[0] = new QLabel(StatusBar1);
    paneel_[0]->setMinimumWidth(260);
    paneel_[1] = new QLabel(StatusBar1);
    StatusBar1->addWidget(paneel_[0]);
    StatusBar1->addWidget(paneel_[1], 1);
    hoofdlayout_->addWidget(StatusBar1);

    DrawGrid1->setFont(lijnprinterfont());
    DrawGrid2->setFont(lijnprinterfont());
    // The grid knows nothing of variables or records: it asks for content and reports input
    // through these functions. DrawGrid2 gets only its font here.
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, QPainter& p) { DrawGrid1DrawCell(c, r, rect, p); };
    DrawGrid1->OnGetEditText = [this](int c, int r) { return DrawGrid1GetEditText(c, r); };
    DrawGrid1->OnSetEditText = [this](int c, int r, const QString& t) { DrawGrid1SetEditText(c, r, t); };
    DrawGrid1->OnSelectCell = [this](int c, int r) { return DrawGrid1SelectCell(c, r); };
    DrawGrid1->OnKeyPress = [this](QChar& k) { DrawGrid1KeyPress(k); };
    DrawGrid1->OnMouseDown = [this](Qt::MouseButton b, int c, int r, const QPoint& pos) {
        DrawGrid1MouseDown(b, c, r, pos);
    };
    DrawGrid1->OnDblClick = [this](int c, int r) { DrawGrid1DblClick(c, r); };
    DrawGrid1->OnTopLeftChanged = [this] { DrawGrid1TopLeftChanged(); };
    DrawGrid1->OnColumnResized = [this](int) { bewaarlengte(); };
    connect(Button1, &QToolButton::clicked, this, [this] { voeruit(QStringLiteral("Button1")); });
}

// Goes through the table once, so a submenu has to stand before its own items. An entry whose
// ouder is empty or not yet known lands directly on the menu bar or popup of its plek.
void Tppnform::bouwmenus()
{
    for (const tcommando& c : commandotabel()) {
        QMenuBar* balk = nullptr;
        QMenu* popup = nullptr;
        switch (c.plek) {
        case tplek::MainMenu3: balk = MainMenu3; break;
        case tplek::MainMenu1: balk = MainMenu1; break;
        case tplek::PopupMenu1: popup = PopupMenu1; break;
        case tplek::PopupMenu2: popup = PopupMenu2; break;
        default: continue;
        }
        const QString naam = QString::fromLatin1(c.naam);
        const QString ouder = QString::fromLatin1(c.ouder);
        // An entry without a handler is a submenu, and one with a handler is a command.
        const bool heeftkinderen = *c.handler == '\0';
        QMenu* in = ouder.isEmpty() ? nullptr : menus_.value(ouder);
        QAction* a = nullptr;
        if (heeftkinderen) {
            QMenu* m = new QMenu(zonderopmaak(c.caption), this);
            m->setObjectName(naam);
            if (in)
                in->addMenu(m);
            else if (balk)
                balk->addMenu(m);
            else
                popup->addMenu(m);
            menus_.insert(naam, m);
            // The submenu is registered through its menu action, so actie can find, hide or
            // disable it by name like a command.
            a = m->menuAction();
        } else {
            // doel stays null only for a command placed directly on a menu bar; such a command
            // gets no separator, even when lijn is set.
            QMenu* doel = in ? in : popup;
            if (c.lijn && doel)
                doel->addSeparator();
            a = doel ? doel->addAction(zonderopmaak(c.caption)) : balk->addAction(zonderopmaak(c.caption));
            koppel(c, a);
        }
        a->setObjectName(naam);
        if (c.aangevinkt) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        acties_.insert(naam, a);
    }
    // Checkable but not checked, so the first column starts out unfixed unless the table entry
    // sets the check mark. prepareform reads this state to choose the number of fixed columns.
    if (QAction* v = acties_.value(QStringLiteral("Vasteeerstekolom1")))
        v->setCheckable(true);
}

// The lambda holds a reference to the table entry and not a copy, so c must live as long as the
// action. The handler is looked up at each trigger; if it is absent or empty, nothing happens.
void Tppnform::koppel(const tcommando& c, QAction* a)
{
    connect(a, &QAction::triggered, this, [this, &c] {
        const auto h = handlers_.constFind(QString::fromLatin1(c.handler));
        if (h != handlers_.constEnd() && *h)
            (*h)(c);
    });
}

// Lets the user edit a multiple-response value by moving options between two lists: DstList holds
// the chosen ones, SrcList the rest. Works on the current table cell or, in the card view, on
// huidigevar of the current card.
void Tppnform::makemultipuntbox()
{
    if (!huidigesetup || !selmultiform)
        return;
    const bool tabel = Notebook1->currentIndex() == 0;
    tvariabele* v = tabel ? indeling.variabele(DrawGrid1->Col()) : huidigevar.in(huidigesetup->variabelen());
    // Rows count from 1 because row 0 is not a record, while kaartnummer counts from 0. Card 4
    // thus gives rij 5, and both views then read personen()[4].
    const int rij = tabel ? DrawGrid1->Row() : kaartnummer + 1;
    if (!v || v->soort != soortMultiple || rij < 1 || rij > huidigesetup->personen().Count())
        return;
    tpersoon& p = huidigesetup->personen()[rij - 1];
    // A copy of the value before editing, used to fill the lists and later to see whether anything
    // changed.
    const tset waarde = p.set(*v);
    Tselmultiform& k = *selmultiform;
    k.setWindowTitle(QStringLiteral("Multiple-response for record ") + QString::number(rij) + QStringLiteral("  ") +
                     QStringLiteral("Variable") + QStringLiteral(" ") + v->naam);
    // Survey data are only looked at here.
    k.vergrendeld = enquetedata ? 1 : 0;
    k.toonknoppen(!enquetedata);
    k.SrcList->clear();
    k.DstList->clear();
    const tmultipuntlist& opties = v->indeling().opties;
    for (int i = 0; i < opties.Count(); ++i) {
        // The member number is the position of the code in codealfabet. A code that does not occur
        // there gives -1 and starts in SrcList.
        const int lid = static_cast<int>(codealfabet.indexOf(opties[i].code));
        auto* item = new QListWidgetItem(QString(opties[i].code) + QChar(' ') + opties[i].tekst);
        item->setData(Qt::UserRole, lid);
        (lid >= 0 && waarde.bevat(lid) ? k.DstList : k.SrcList)->addItem(item);
    }
    if (k.exec() != mrOk || enquetedata)
        return;
    tgegrecord w;
    for (int i = 0; i < k.DstList->count(); ++i) {
        const int lid = k.DstList->item(i)->data(Qt::UserRole).toInt();
        // An option without a valid member number cannot be stored in the set and is passed over,
        // even if it was moved to DstList.
        if (lid >= 0)
            w.set.voegtoe(lid);
    }
    // Choosing OK without a real change leaves the dataset unmarked and keeps the summary valid.
    if (w.set == waarde)
        return;
    huidigesetup->zetwaarde(*v, p, w);
    // The stored summary was computed from the old value, so it has to be marked out of date
    // together with the change.
    v->samenvattinggeldig = 0;
    huidigesetup->gewijzigd = 1;
    invalidategrids();
}

// Takes effect for existing actions too, since they look up their handler by name at the moment of
// triggering.
void Tppnform::zethandler(const QString& naam, thandler h)
{
    handlers_.insert(naam, std::move(h));
}

// Runs a command as if the user had chosen it. Going through the action means that a checkable
// command also toggles its check mark before the handler runs.
void Tppnform::voeruit(const QString& naam)
{
    if (QAction* a = acties_.value(naam)) {
        a->trigger();
        return;
    }
    // Items that are no command of the table, such as the memo button: a command record of their own.
    static const tcommando memo{"Button1",      tplek::Panel1,  "", "...", "Memo", geenschakelaar, tregel::altijd,
                                tzicht::altijd, "Button1Click", ""};
    if (naam == QLatin1String("Button1")) {
        const auto h = handlers_.constFind(QStringLiteral("Button1Click"));
        if (h != handlers_.constEnd() && *h)
            (*h)(memo);
    }
}

QAction* Tppnform::actie(const QString& naam) const
{
    return acties_.value(naam);
}
QToolButton* Tppnform::knop(const QString& naam) const
{
    return knoppen_.value(naam);
}
QString Tppnform::statustekst(int paneel) const
{
    // The mask keeps the index within the two panels: 0 and 1 stay as they are, 2 becomes 0 and 3
    // becomes 1.
    return paneel_[paneel & 1]->text();
}
void Tppnform::zetstatustekst(int paneel, const QString& tekst)
{
    paneel_[paneel & 1]->setText(tekst);
}

// The names must match the handler field in the command table exactly, because a name that differs
// leaves its command without effect. The installers at the end add the handlers of other parts of
// the window.
void Tppnform::installeerhandlers()
{
    zethandler(QStringLiteral("Hoofdmenu2Click"), [this](const tcommando&) { done(mrNone); });
    zethandler(QStringLiteral("SpeedButton14Click"), [this](const tcommando&) { done(mrAnderedataset); });
    zethandler(QStringLiteral("Naam2Click"), [this](const tcommando&) { Naam2Click(); });
    zethandler(QStringLiteral("Help2Click"), [this](const tcommando&) { Help2Click(); });
    zethandler(QStringLiteral("HelpBtnClick"), [this](const tcommando&) { Help2Click(); });
    zethandler(QStringLiteral("BitBtn14Click"), [](const tcommando&) { toonhulp(315); });
    zethandler(QStringLiteral("Info1Click"), [this](const tcommando&) { Info1Click(); });
    zethandler(QStringLiteral("aggregatie1Click"), [this](const tcommando&) {
        // If the user switches datasets in the aggregation window, this window closes with the
        // same result, so its own caller learns of the switch.
        if (toonaggregatie(this) == mrAnderedataset)
            done(mrAnderedataset);
    });
    zethandler(QStringLiteral("makemultipuntbox"), [this](const tcommando&) { makemultipuntbox(); });
    zethandler(QStringLiteral("Multipunt1Click"), [this](const tcommando&) {
        if (!huidigesetup)
            return;
        // The conversions rebuild the variable list: no paint may use the old one meanwhile.
        bezigmetladen = true;
        Tselmultisform f(this);
        f.prepareform();
        f.exec();
        // Runs while bezigmetladen is still set. The flag is cleared only after the variables have
        // been dealt with, and then the grids are repainted.
        if (f.gewijzigd)
            navariabelenwijziging();
        bezigmetladen = false;
        invalidategrids();
    });
    zethandler(QStringLiteral("ExcelClick"), [this](const tcommando&) { ExcelClick(); });
    // The base class runs editorbuttonclick on the button's own click.
    zethandler(QStringLiteral("editorbuttonclick"), [](const tcommando&) {});
    zethandler(QStringLiteral("Autofit1Click"), [this](const tcommando&) { autofit(); });
    zethandler(QStringLiteral("Labels1Click"), [this](const tcommando&) { Labels1Click(); });
    zethandler(QStringLiteral("SpeedButton2Click"), [this](const tcommando&) { Labels1Click(); });
    zethandler(QStringLiteral("Vasteeerstekolom1Click"), [this](const tcommando&) { Vasteeerstekolom1Click(); });
    zethandler(QStringLiteral("Oplopend2Click"), [this](const tcommando& c) { Oplopend2Click(c); });
    installeerbestandshandlers();
    installeervariabelenhandlers();
    installeerimportexporthandlers();
    installeerweergaven(*this);
    installeerformulevensters(*this);
    installeerlijstvensters(*this);
}

// Has to be called before prepareform, which chooses the visible panel, the caption and the label
// state by plotmodus. The layout holds one menu bar, so MainMenu1 replaces MainMenu3 there as well
// as on screen.
void Tppnform::zetplotmodus()
{
    plotmodus = true;
    SpeedButton2->defaultAction()->setChecked(false);
    SpeedButton1->defaultAction()->setChecked(false);
    actie(QStringLiteral("Labels1"))->setChecked(false);
    MainMenu3->hide();
    MainMenu1->show();
    hoofdlayout_->setMenuBar(MainMenu1);
}

// Decides whether the buttons for switching datasets are shown. In plot mode the retained analysis
// set must be the opened dataset; otherwise a second dataset must exist and the current one must
// be the opened one.
bool Tppnform::anderedatasetbestaat() const
{
    if (plotmodus) {
        const tsetup* analyse = vastgehoudenanalyseset();
        return huidigesetup && analyse && geopendesetup.is(analyse);
    }
    return tweedesetup && huidigesetup && geopendesetup.is(huidigesetup.get());
}

// Makes the window ready for the present dataset. It also works without one: the grid page is then
// hidden, and only the caption, profile settings and command states are updated.
void Tppnform::prepareform()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    const bool beide = anderedatasetbestaat();
    SpeedButton14->setVisible(beide);
    SpeedButton13->setVisible(beide);
    koppeleditorknoppen(editorbutton, SpeedButton16);
    huidigevar.wis();
    if (plotmodus) {
        SpeedButton1->defaultAction()->setChecked(false);
        SpeedButton2->defaultAction()->setChecked(false);
        if (huidigesetup)
            for (tvariabele& v : huidigesetup->variabelen())
                v.toonlabels = 0;
    }
    if (!instelling)
        melding(QStringLiteral("No profile has been loaded: the data window shows all its commands."), QString(),
                mtWarning, mbOK);
    maakcaption();
    Panel10->setVisible(plotmodus);
    Panel1->setVisible(!plotmodus);
    Notebook1->setVisible(huidigesetup != nullptr);
    if (huidigesetup) {
        // Shows or hides a menu command by its profile switch; without a profile the command stays
        // visible.
        const auto schakel = [this](const char* naam, int nr) {
            if (QAction* a = actie(QString::fromLatin1(naam)))
                a->setVisible(profielaan(nr));
        };
        schakel("Formulier1", sw::selbol_formulier);
        schakel("Cumulatievefrequentie3", sw::selbol_perc_cum_dataplot);
        schakel("Vasteeerstekolom1", sw::selbol_vastekolom);
        schakel("Variabelenselecteren1", sw::selbol_verbergen_vars);
        actie(QStringLiteral("Formulier1"))->setText(QStringLiteral("Card-tray"));
        Notebook1->setCurrentIndex(0);
        Label1->clear();
        for (const char* n : {"SpeedButton2", "SpeedButton1", "BitBtn2", "BitBtn16"})
            actie(QString::fromLatin1(n))->setEnabled(true);
        DrawGrid1->setFocus();
        MakeShowVarList();
        // The first free column and row 1, the first record. The cursor and huidigevar are set
        // again below, because a second fixed column moves the first free cell from column 1 to
        // column 2.
        DrawGrid1->setCell(DrawGrid1->FixedCols(), 1);
        huidigevar = indeling.variabele(DrawGrid1->Col());
        toonomschrijving();
        QAction* vast = actie(QStringLiteral("Vasteeerstekolom1"));
        vast->setEnabled(toonvars().size() > 1);
        // A command hidden by the profile could not be switched off by the user, so its check mark
        // is removed before it is read below.
        if (!vast->isVisible())
            vast->setChecked(false);
        // Two fixed columns need more than one shown variable. With the option checked, three
        // variables give 2 and a single variable gives 1, so that its column can still hold the
        // cursor.
        DrawGrid1->setFixedCols(vast->isChecked() && toonvars().size() > 1 ? 2 : 1);
        DrawGrid1->setCell(DrawGrid1->FixedCols(), 1);
        huidigevar = indeling.variabele(DrawGrid1->Col());
        // A variable with no labels or only one is shown by its values; this has to be settled
        // before zetlabels runs.
        for (tvariabele& v : huidigesetup->variabelen())
            if (v.indeling().labels.Count() < 2)
                v.toonlabels = 0;
        zetlabels();
        DrawGrid1SelectCell(DrawGrid1->Col(), DrawGrid1->Row());
    }
    dosettings();
    pasregelstoe();
    geeftelling();
    // An empty list adds no names but applies the earlier ones again. It has to come last, because
    // the steps above can make a hidden command visible.
    verberg({});
}

// Names add up over the calls and are never taken off the list, so a hidden command stays hidden
// at the next prepareform. Names that are not in the command table are skipped.
void Tppnform::verberg(const QStringList& namen)
{
    verborgen_ += namen;
    for (const QString& naam : std::as_const(verborgen_)) {
        if (!zoekcommando(naam.toLatin1().constData()))
            continue;
        if (QToolButton* b = knop(naam))
            b->hide();
        if (QAction* a = actie(naam))
            a->setVisible(false);
    }
}

void Tppnform::prepareformulier()
{
    kaartbak->prepareformulier();
}

void Tppnform::maakcaption()
{
    QString c = plotmodus ? QStringLiteral("Data plot") : QStringLiteral("Data analysis");
    if (huidigesetup) {
        // Refreshes status panel 0 first, since the caption ends with its text.
        geeftelling();
        c += QStringLiteral(" | ") + huidigesetup->geefcaption() + QStringLiteral(" | ") + statustekst(0);
    }
    setWindowTitle(c);
}

// With 120 records of which 45 are selected the text is "Records: 120  Selected : 45". When all
// 120 are selected the second part is left out. The command states depend on the same selection,
// so they are updated here too.
void Tppnform::geeftelling()
{
    if (!huidigesetup) {
        zetstatustekst(0, QString());
        pasregelstoe();
        return;
    }
    const int n = huidigesetup->personen().Count();
    int gekozen = 0;
    for (const tpersoon& p : huidigesetup->personen())
        gekozen += p.geselecteerd ? 1 : 0;
    QString t = QStringLiteral("Records: ") + QString::number(n);
    if (gekozen < n)
        t += QStringLiteral("  ") + QStringLiteral("Selected :") + QStringLiteral(" ") + QString::number(gekozen);
    zetstatustekst(0, t);
    pasregelstoe();
}

// Enables or disables commands by the regel of their table entry. Call it after a change in
// selection, split state, shown variables or enquetedata, because nothing here watches those
// values.
void Tppnform::pasregelstoe()
{
    int nietgekozen = 0;
    if (huidigesetup)
        for (const tpersoon& p : huidigesetup->personen())
            nietgekozen += p.geselecteerd ? 0 : 1;
    const bool gesplitst = huidigesetup && huidigesetup->gesplitst;
    for (const tcommando& c : commandotabel()) {
        QAction* a = actie(QString::fromLatin1(c.naam));
        if (!a)
            continue;
        switch (c.regel) {
        case tregel::bestandenopenen: a->setEnabled(bestandenopenen); break;
        // Possible only when something is left out: 10 records with 7 selected gives 3 and enables
        // the command, while a full selection or no dataset gives 0.
        case tregel::nietgeselecteerd: a->setEnabled(nietgekozen > 0); break;
        case tregel::gesplitst: a->setEnabled(gesplitst); break;
        case tregel::toonvars: a->setEnabled(!toonvars().empty()); break;
        // A survey's variables are its questions: changed here, the answers would be refused at close.
        case tregel::geenenquetedata: a->setEnabled(!enquetedata); break;
        // Commands with another rule keep the state that other code gave them.
        default: break;
        }
    }
}

// Without a profile nothing is restricted (prepareform has said so).
bool Tppnform::profielaan(int schakelaar)
{
    return !instelling || instelling->aan(schakelaar);
}

// Sets visibility in both directions, so a command returns when a later profile allows it. The
// switch number comes from the table entry, and a name without an entry or action is skipped.
void Tppnform::dosettings()
{
    static const char* const items[] = {"Dataplot1",         "Frequentietabel1",    "Steelblad1",
                                        "Kruistabel1",       "Centrummaten1",       "Uitvoer3",
                                        "Correlatiematrix1", "Multipeleregressie1", "Discriminantanalyse1",
                                        "ttoetsrangsom1",    "StatProcesControle1", "Onafhanklijkesteekproeventtoets1",
                                        "Kendall1",          "Variantieanalyse1",   "Staafdiagram1",
                                        "Cirkeldiagram1",    "Lijndiagram1",        "Boxplot1",
                                        "Puntenwolk1",       "Tijdreeks1",          "Lorentzkromme1",
                                        "Multipunt1",        "Datumvariabele1",     "aggregatie1",
                                        "Koppelen1",         "Importeren1",         "importerenplot",
                                        "Exporteren1",       "exporterenplot",      "Bulkuitvoer1"};
    for (const char* naam : items) {
        const tcommando* c = zoekcommando(naam);
        if (QAction* a = actie(QString::fromLatin1(naam)); a && c)
            a->setVisible(profielaan(c->schakelaar));
    }
}

void Tppnform::Naam2Click()
{
    // Edits a copy, so cancelling the question leaves gebruikersnaam as it was.
    QString naam = gebruikersnaam;
    if (invoervraag(QStringLiteral("Name user on output"), QStringLiteral("State name user program"), naam))
        gebruikersnaam = naam;
}

void Tppnform::Help2Click()
{
    // Plot mode is tested first, since there the page index says nothing about which help text
    // applies.
    if (plotmodus)
        toonhulp(315);
    else if (Notebook1->currentIndex() == 1)
        toonhulp(500);
    else
        toonhulp(helpcontext);
}

void Tppnform::Info1Click()
{
    TAboutBox box(this);
    box.exec();
}

void Tppnform::ExcelClick()
{
    if (!huidigesetup)
        return;
    // Created at first use and kept for later exports.
    if (!woordform)
        woordform = std::make_unique<TwoordForm>();
    woordform->startexcel();
    woordform->vulsheet(*huidigesetup);
}

void Tppnform::done(int result)
{
    // Set before the base class closes the window, so code that runs during the closing can
    // already see it.
    sluiten = true;
    Panel2->hide();
    TshoweditForm::done(result);
}

void Tppnform::changeEvent(QEvent* e)
{
    TshoweditForm::changeEvent(e);
    // The event comes both when the window gains and when it loses activation; the second test
    // lets only the gain through. Column and row -1 match no cell.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // FormActivate: the last clicked cell is forgotten.
        laatstekolom_ = laatsterij_ = -1;
    }
}

} // namespace pm
