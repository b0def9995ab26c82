// The main window's layout, its menu, set-up and the header, background and pane sizes.
#include "lessonbook/gui/starterform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "lessonbook/gui/boomweergave.h"
#include "lessonbook/gui/intfrm.h"
#include "lessonbook/gui/starterkop.h"
#include "lessonbook/gui/startervlakken.h"
#include "lessonbook/programmamap.h"
#include "lessonbook/startregels.h"
#include "platform/richtext/gui/richeditoractions.h"
#include "platform/richtext/gui/richruler.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "platform/tcolor.h"

namespace pm::lessonbook {

namespace {
// A layout without margins or spacing: the panes lie against each other.
template <typename L> L* kaal(QWidget* w)
{
    // Building the layout on w installs it there and gives w the ownership, so w must not have a
    // layout yet.
    auto* l = new L(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

// The object name makes the widget findable by name; the parent owns the tree.
QTreeWidget* itemboom(const char* naam, QWidget* ouder)
{
    auto* t = new QTreeWidget(ouder);
    t->setObjectName(QString::fromLatin1(naam));
    t->setHeaderHidden(true);
    return t;
}

QLabel* label(const char* naam, QWidget* ouder)
{
    auto* l = new QLabel(ouder);
    l->setObjectName(QString::fromLatin1(naam));
    return l;
}

// The kind list of the design, the map entry included; set-up removes it.
constexpr std::array<const char*, 14> kSoorten{
    "None",       "Quorvel", "Curvecraft", "Association", "Pictures and sound", "Extra program", "Coursefolio",
    "Thoughtweb", "Lessons", "Map",        "Sommenhuis",  "Algebrawerk",        "Wiskundeplein", "End"};

// The editor's tool bars: the captions of the layer's actions, "" a separator, and for the
// buttons the design names the name.
struct tknop {
    // The key for acties->action, so it must match that caption to the letter. It may be empty but
    // not null, as its first character is tested.
    const char* actie;
    // Null leaves the button without a name of its own.
    const char* naam;
};
// The order here is the order on the bar. A caption the action layer does not know is passed over
// without a message.
const std::vector<tknop> kBalk1{{"New", nullptr},
                                {"Open...", nullptr},
                                {"Save", nullptr},
                                {"", nullptr},
                                {"Print...", nullptr},
                                {"Find...", nullptr},
                                {"", nullptr},
                                {"Cut", nullptr},
                                {"Copy", nullptr},
                                {"Paste", nullptr},
                                {"", nullptr},
                                {"Undo", nullptr},
                                {"Redo", nullptr},
                                {"", nullptr},
                                {"Picture...", nullptr},
                                {"Hypertext Link...", nullptr},
                                {"", nullptr},
                                {"Insert Table...", nullptr},
                                {"Insert Row Above", "ToolButton9"},
                                {"Insert Row Below", "ToolButton14"},
                                {"Insert Column Left", "ToolButton15"},
                                {"Insert Column Right", "ToolButton16"},
                                {"Delete Rows", "ToolButton23"},
                                {"Delete Columns", "ToolButton24"},
                                {"Merge Cells", "ToolButton25"},
                                {"Split Cells...", "ToolButton26"}};
// The named buttons in the three lists are the ones smalleknoppen names; a name changed here must
// be changed there too.
const std::vector<tknop> kBalk2{{"Align Left", nullptr},
                                {"Align Center", nullptr},
                                {"Align Right", nullptr},
                                {"Justify", nullptr},
                                {"", nullptr},
                                {"Bullets", nullptr},
                                {"Numbering", nullptr},
                                {"Decrease Indent", nullptr},
                                {"Increase Indent", nullptr},
                                {"", nullptr},
                                {"Paragraph Background Color...", nullptr},
                                {"", nullptr},
                                {"Left Border", "ToolButton48"},
                                {"Top Border", "ToolButton52"},
                                {"Right Border", "ToolButton55"},
                                {"Bottom Border", "ToolButton56"},
                                {"All Borders", "ToolButton58"},
                                {"No Borders", "ToolButton59"}};
// The font and size boxes stand before these buttons, since bouweditor adds them first.
const std::vector<tknop> kBalk3{{"Bold", nullptr},
                                {"Italic", nullptr},
                                {"Underline", nullptr},
                                {"Strike Out", "ToolButton44"},
                                {"Overline", "ToolButton29"},
                                {"", nullptr},
                                {"Text Color...", nullptr},
                                {"Text Background Color...", nullptr}};
} // namespace

// The object names of the buttons that go on a narrow screen: borders, table rows, columns and
// cells, strike out and overline. verbergsmalleknoppen compares them with the names bouweditor
// gave.
const std::array<const char*, 16>& TstarterForm::smalleknoppen()
{
    static const std::array<const char*, 16> namen{"ToolButton48", "ToolButton52", "ToolButton55", "ToolButton56",
                                                   "ToolButton58", "ToolButton59", "ToolButton9",  "ToolButton14",
                                                   "ToolButton15", "ToolButton16", "ToolButton23", "ToolButton24",
                                                   "ToolButton25", "ToolButton26", "ToolButton44", "ToolButton29"};
    return namen;
}

// Builds all widgets, then connects them, then runs FormCreate. No book file is read here; that
// waits for the first show.
TstarterForm::TstarterForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("starterForm"));
    // Closing hides the window without deleting it; its owner decides when it goes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    Image4 = QImage(QStringLiteral(":/lessonbook/intro.png"));

    // Page 0 holds the working window and page 1 the intro picture, in the order in which they are
    // added below.
    Notebook5 = new QStackedWidget(this);
    Notebook5->setObjectName(QStringLiteral("Notebook5"));
    setCentralWidget(Notebook5);
    auto* pagina0 = new QWidget(Notebook5);
    auto* p0 = kaal<QVBoxLayout>(pagina0);
    // Makes Panel6, so it has to run before the next line uses it.
    bouwkop(pagina0);
    p0->addWidget(Panel6);
    TabSet1 = new QTabBar(pagina0);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    // Adding the first tab already makes it current. The change signal is connected further down,
    // when both pages exist, so nothing runs on it here.
    TabSet1->addTab(QStringLiteral("Create environment"));
    TabSet1->addTab(QStringLiteral("Test environment and layout"));
    p0->addWidget(TabSet1);
    Notebook1 = new QStackedWidget(pagina0);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    p0->addWidget(Notebook1, 1);
    // The order fixes the page numbers: 0 is the author's page and 1 the pupil's. The rest of the
    // class tests Notebook1 for these numbers.
    bouwauteurpagina();
    bouwleerlingpagina();
    Notebook5->addWidget(pagina0);
    // Gets the address of intro, not a picture: starteerstekeer fills intro later.
    PaintBox9 = new Tintrovlak(&intro, this, Notebook5);
    Notebook5->addWidget(PaintBox9);
    bouwmenu();

    // The tab bar drives the switch between the two pages. Code that changes the tab without
    // wanting the switch has to block its signals.
    connect(TabSet1, &QTabBar::currentChanged, this, [this](int i) {
        if (i == 0)
            naarmaakomgeving();
        if (i == 1)
            naartestomgeving();
    });
    // First the item being left is stored, then the new one is shown; the other way round the
    // controls of the new item would be written into the old one. While toonstarter fills the
    // controls the handler keeps out.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] {
        if (vullen)
            return;
        afsluitenstarter();
        toonstarter();
    });
    // The same order for the pupil's tree, which is also ignored while bouwleerlingboom fills it.
    connect(TreeView2, &QTreeWidget::currentItemChanged, this, [this] {
        if (vullen || bouwleerlingboomvlag)
            return;
        afsluitenstarter2();
        toonstarter2();
    });
    // Folding changes the height of the list, and with it the background strip below it.
    connect(TreeView2, &QTreeWidget::itemExpanded, this, [this] { ruimteonderboom(); });
    connect(TreeView2, &QTreeWidget::itemCollapsed, this, [this] { ruimteonderboom(); });
    connect(Richedit5, &RichTextViewer::linkActivated, this, &TstarterForm::volglink);
    connect(editor, &RichTextEditor::linkActivated, this, &TstarterForm::volglink);
    // Last, since it reaches into the trees, the menu, the editor and the stacked pages made
    // above.
    FormCreate();
}

TstarterForm::~TstarterForm() = default;

// Builds the header. Only Panel7 lies in a layout; the pictures, the three text lines and the
// clock on it are placed by hand in FormResize.
void TstarterForm::bouwkop(QWidget* pagina)
{
    Panel6 = new QWidget(pagina);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setFixedHeight(129);
    auto* l = new QVBoxLayout(Panel6);
    l->setContentsMargins(0, 0, 0, 0);
    Panel7 = new QFrame(Panel6);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    l->addWidget(Panel7);
    Image1 = label("Image1", Panel7);
    Image2 = label("Image2", Panel7);
    // The picture is stretched to whatever size FormResize gives the label, so the proportions are
    // kept or lost there.
    Image2->setScaledContents(true);
    Image3 = label("Image3", Panel7);
    for (QLabel* i : {Image1, Image3})
        i->setScaledContents(true);
    Label18 = label("Label18", Panel7);
    Label19 = label("Label19", Panel7);
    Label20 = label("Label20", Panel7);
    Notebook3 = new QStackedWidget(Panel7);
    Notebook3->setObjectName(QStringLiteral("Notebook3"));
    LMDClock1 = new Tklok(Notebook3);
    Notebook3->addWidget(LMDClock1);
}

// The author's page from left to right: the titles and the item tree in Panel4, a splitter, and
// Panel5 with the fields of the item above its text editor and the item buttons.
void TstarterForm::bouwauteurpagina()
{
    auto* pagina = new QWidget(Notebook1);
    pagina->setObjectName(QStringLiteral("auteurpagina"));
    auto* h = kaal<QHBoxLayout>(pagina);
    Panel4 = new QWidget(pagina);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* v4 = kaal<QVBoxLayout>(Panel4);
    Label21 = label("Label21", Panel4);
    Label1 = label("Label1", Panel4);
    TreeView1 = itemboom("TreeView1", Panel4);
    PopupMenu1 = new QMenu(TreeView1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The tree reports the wish for a menu with a point in its viewport, which is turned into a
    // screen position before the menu opens.
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TreeView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(TreeView1->viewport()->mapToGlobal(p)); });
    // Only the tree gets a stretch, so it takes all height the two labels leave.
    for (QWidget* w : {static_cast<QWidget*>(Label21), static_cast<QWidget*>(Label1), static_cast<QWidget*>(TreeView1)})
        v4->addWidget(w, w == TreeView1 ? 1 : 0);
    h->addWidget(Panel4);
    Splitter5 = new Tsplitter(Qt::Vertical, Panel4, true, pagina);
    h->addWidget(Splitter5);

    Panel5 = new QWidget(pagina);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    auto* v5 = new QVBoxLayout(Panel5);
    v5->setContentsMargins(4, 4, 4, 4);
    auto* boven = new QHBoxLayout;
    auto* soort = new QVBoxLayout;
    ComboBox4 = new QComboBox(Panel5);
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    soort->addWidget(ComboBox4);
    Notebook2 = new QStackedWidget(Panel5);
    Notebook2->setObjectName(QStringLiteral("Notebook2"));
    // Fourteen pages, so that the page index equals the kind number that toonstarter uses. Page 9
    // stays although its entry leaves the list in FormCreate; without it all later pages would
    // shift.
    for (int k = 0; k <= 13; ++k) {
        auto* p = new QWidget(Notebook2);
        p->setObjectName(QStringLiteral("Notebook2Page%1").arg(k));
        Notebook2->addWidget(p);
    }
    soort->addWidget(Notebook2, 1);
    boven->addLayout(soort, 1);
    GroupBox2 = new QGroupBox(QStringLiteral("Position ontop text in %"), Panel5);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g = new QFormLayout(GroupBox2);
    const char* const namen[] = {"Left", "Width", "Top", "Height"};
    for (int i = 0; i < 4; ++i) {
        LMDSpinEdits[i] = new QSpinBox(GroupBox2);
        LMDSpinEdits[i]->setObjectName(QStringLiteral("LMDSpinEdit%1").arg(i + 1));
        // Percentages, with -1 below the range as the mark for the default value.
        LMDSpinEdits[i]->setRange(-1, 100);
        g->addRow(QString::fromLatin1(namen[i]), LMDSpinEdits[i]);
    }
    LMDCheckBox1 = new QCheckBox(QStringLiteral("Show"), GroupBox2);
    LMDCheckBox1->setObjectName(QStringLiteral("LMDCheckBox1"));
    g->addRow(LMDCheckBox1);
    boven->addWidget(GroupBox2, 0, Qt::AlignTop);
    v5->addLayout(boven);
    // Creates the three tool bars, the ruler and the editor that are laid out in the next lines.
    bouweditor(Panel5);
    v5->addWidget(ToolBar1);
    v5->addWidget(ToolBar2);
    v5->addWidget(ToolBar3);
    v5->addWidget(RVRuler1);
    v5->addWidget(editor, 1);

    Panel1 = new QWidget(Panel5);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* k = new QHBoxLayout(Panel1);
    k->setContentsMargins(0, 0, 0, 0);
    // Makes an arrow button and appends it to the row at once, so the order of the calls is the
    // order on screen.
    const auto pijl = [&](const char* naam, Qt::ArrowType richting, const char* hint) {
        auto* b = new QToolButton(Panel1);
        b->setObjectName(QString::fromLatin1(naam));
        b->setArrowType(richting);
        b->setToolTip(QString::fromLatin1(hint));
        k->addWidget(b);
        return b;
    };
    SpeedButton2 = pijl("SpeedButton2", Qt::UpArrow, "Item up");
    SpeedButton1 = pijl("SpeedButton1", Qt::LeftArrow, "Item left");
    SpeedButton3 = pijl("SpeedButton3", Qt::DownArrow, "Item down");
    SpeedButton4 = pijl("SpeedButton4", Qt::RightArrow, "Item right");
    const auto knop = [&](const char* naam, const char* tekst) {
        auto* b = new QPushButton(QString::fromLatin1(tekst), Panel1);
        b->setObjectName(QString::fromLatin1(naam));
        // Keeps Enter from pressing one of these buttons by way of an automatic default.
        b->setAutoDefault(false);
        k->addWidget(b);
        return b;
    };
    BitBtn1 = knop("BitBtn1", "New item");
    BitBtn4 = knop("BitBtn4", "New sub item");
    BitBtn4->setProperty("tag", 1);
    BitBtn7 = knop("BitBtn7", "Delete item");
    Button3 = knop("Button3", "Test files");
    Button7 = knop("Button7", "Text editor");
    Button8 = knop("Button8", "Title and layout");
    Button4 = knop("Button4", "Collapse");
    Button5 = knop("Button5", "Expand");
    k->addStretch(1);
    v5->addWidget(Panel1);
    h->addWidget(Panel5, 1);
    Notebook1->addWidget(pagina);
}

// Makes the editor with its actions and spreads those actions over three tool bars. The buttons
// are the editor's own actions, so their state follows the editor without further code here.
void TstarterForm::bouweditor(QWidget* ouder)
{
    editor = new RichTextEditor(ouder, boekcontrols());
    editor->setObjectName(QStringLiteral("editor"));
    // The actions get a plain pointer to these dialogs, so the dialogs are made first and have to
    // live as long as the actions.
    editordialogen_ = std::make_unique<StandardRichEditorDialogs>(this);
    acties = new RichEditorActions(editor, editordialogen_.get(), this);
    ToolBar1 = new QToolBar(ouder);
    ToolBar2 = new QToolBar(ouder);
    ToolBar3 = new QToolBar(ouder);
    const auto vul = [this](QToolBar* balk, const std::vector<tknop>& knoppen) {
        for (const tknop& k : knoppen) {
            // An empty caption stands for a separator.
            if (!*k.actie) {
                balk->addSeparator();
                continue;
            }
            // Null for an unknown caption; the bar then simply lacks that button.
            QAction* a = acties->action(QString::fromLatin1(k.actie));
            if (!a)
                continue;
            balk->addAction(a);
            // The button exists only after addAction. The name goes on the button and not on the
            // action, because verbergsmalleknoppen looks at the button.
            if (k.naam)
                if (QWidget* w = balk->widgetForAction(a))
                    w->setObjectName(QString::fromLatin1(k.naam));
        }
    };
    vul(ToolBar1, kBalk1);
    vul(ToolBar2, kBalk2);
    acties->addFontBoxes(ToolBar3);
    vul(ToolBar3, kBalk3);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));
    RVRuler1 = new RichRuler(editor, ouder);
    RVRuler1->setObjectName(QStringLiteral("RVRuler1"));
}

// The pupil's page: PaintBox8 across the top and below it a row of PaintBox4, Panel10 with the
// tree, PaintBox10, Panel2 with the item text, and PaintBox2. A splitter follows each of these
// panes except the last.
void TstarterForm::bouwleerlingpagina()
{
    auto* pagina = new QWidget(Notebook1);
    pagina->setObjectName(QStringLiteral("leerlingpagina"));
    // Every plane gets the address of the same background image along with the page. A new
    // background therefore takes no more than a new image in achtergrond and a repaint.
    const auto vlak = [&](const char* naam, QWidget* ouder) {
        auto* v = new Tachtergrondvlak(&achtergrond, pagina, ouder);
        v->setObjectName(QString::fromLatin1(naam));
        return v;
    };
    auto* v = kaal<QVBoxLayout>(pagina);
    PaintBox8 = vlak("PaintBox8", pagina);
    v->addWidget(PaintBox8);
    auto* s9 = new Tsplitter(Qt::Horizontal, PaintBox8, true, pagina);
    v->addWidget(s9);
    auto* rij = new QHBoxLayout;
    rij->setSpacing(0);
    v->addLayout(rij, 1);
    PaintBox4 = vlak("PaintBox4", pagina);
    rij->addWidget(PaintBox4);
    Panel10 = vlak("Panel10", pagina);
    // Each splitter is handed the pane it belongs to and goes into the layout right after that
    // pane; the order of addWidget counts, not the order of creation.
    auto* s1 = new Tsplitter(Qt::Vertical, PaintBox4, true, pagina);
    rij->addWidget(s1);
    rij->addWidget(Panel10);
    auto* v10 = kaal<QVBoxLayout>(Panel10);
    Label35 = label("Label35", Panel10);
    Label36 = label("Label36", Panel10);
    TreeView2 = itemboom("TreeView2", Panel10);
    // The pupil cannot rename items; titles are read back from the author's tree alone.
    TreeView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView2->setFrameShape(QFrame::NoFrame);
    PaintBox5 = vlak("PaintBox5", Panel10);
    v10->addWidget(Label35);
    v10->addWidget(Label36);
    // The tree takes the free height. PaintBox5 below it has a fixed height, set by
    // ruimteonderboom.
    v10->addWidget(TreeView2, 1);
    v10->addWidget(PaintBox5);
    auto* s2 = new Tsplitter(Qt::Vertical, Panel10, true, pagina);
    rij->addWidget(s2);
    PaintBox10 = vlak("PaintBox10", pagina);
    rij->addWidget(PaintBox10);
    auto* s3 = new Tsplitter(Qt::Vertical, PaintBox10, true, pagina);
    rij->addWidget(s3);
    Panel2 = vlak("Panel2", pagina);
    rij->addWidget(Panel2);
    auto* s4 = new Tsplitter(Qt::Vertical, Panel2, true, pagina);
    rij->addWidget(s4);
    PaintBox2 = vlak("PaintBox2", pagina);
    // The only pane of the row with a stretch: it takes the width the fixed panes leave.
    rij->addWidget(PaintBox2, 1);

    auto* v2 = kaal<QVBoxLayout>(Panel2);
    PaintBox6 = vlak("PaintBox6", Panel2);
    v2->addWidget(PaintBox6);
    auto* s6 = new Tsplitter(Qt::Horizontal, PaintBox6, true, Panel2);
    v2->addWidget(s6);
    Panel3 = new QFrame(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameShape(QFrame::Panel);
    auto* v3 = new QVBoxLayout(Panel3);
    v3->setContentsMargins(2, 2, 2, 2);
    v3->setSpacing(0);
    Panel13 = new QWidget(Panel3);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    auto* v13 = new QVBoxLayout(Panel13);
    v13->setContentsMargins(2, 2, 2, 2);
    Label11 = label("Label11", Panel13);
    Label11->setWordWrap(true);
    v13->addWidget(Label11);
    v3->addWidget(Panel13);
    Richedit5 = new RichTextViewer(Panel3, boekcontrols());
    Richedit5->setObjectName(QStringLiteral("Richedit5"));
    Richedit5->setFrameShape(QFrame::NoFrame);
    v3->addWidget(Richedit5, 1);
    v2->addWidget(Panel3);
    auto* s7 = new Tsplitter(Qt::Horizontal, Panel3, true, Panel2);
    v2->addWidget(s7);
    PaintBox1 = vlak("PaintBox1", Panel2);
    v2->addWidget(PaintBox1);
    // Keeps the panes at the top when their fixed heights do not fill the column.
    v2->addStretch(1);
    // Must run parallel to the names below, as the loop pairs them by index: place 4 is s6 and
    // becomes Splitter6. Splitter5 belongs to the author's page and is not in this list, so
    // starteerstekeer does not hide it here.
    splitters = {s1, s2, s3, s4, s6, s7, s9};
    const char* const splitternamen[] = {"Splitter1", "Splitter2", "Splitter3", "Splitter4",
                                         "Splitter6", "Splitter7", "Splitter9"};
    for (std::size_t i = 0; i < splitters.size(); ++i) {
        splitters[i]->setObjectName(QString::fromLatin1(splitternamen[i]));
        // After a drag the background is made again and all panes are repainted, as each shows its
        // part of the same picture.
        splitters[i]->verschoven = [this] {
            maakachtergrond();
            paintagain();
        };
    }
    Notebook1->addWidget(pagina);
}

// Builds the menu bar in the order of the calls and connects the commands whose methods stand in
// this class; FormCreate goes on with the rest of the set-up.
void TstarterForm::bouwmenu()
{
    // The menu and its action in the bar carry the same name. The action is what gets shown or
    // hidden later on.
    const auto menu = [this](const char* naam, const char* kop) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(kop));
        m->setObjectName(QString::fromLatin1(naam));
        m->menuAction()->setObjectName(QString::fromLatin1(naam));
        return m;
    };
    const auto item = [](QMenu* m, const char* naam, const char* kop) {
        QAction* a = m->addAction(QString::fromUtf8(kop));
        a->setObjectName(QString::fromLatin1(naam));
        return a;
    };
    Bestand1 = menu("Bestand1", "File");
    Nieuw1 = item(Bestand1, "Nieuw1", "&New");
    Open1 = item(Bestand1, "Open1", "&Open");
    Bewaar1 = item(Bestand1, "Bewaar1", "Save");
    Bewaarals1 = item(Bestand1, "Bewaarals1", "Save &As...");
    Printlogbook1 = item(Bestand1, "Printlogbook1", "Print Log book");
    Hoofdmenu1 = item(Bestand1, "Hoofdmenu1", "Close");
    Opties1 = menu("Opties1", "Options");
    Positiebasis1 = item(Opties1, "Positiebasis1", "Position Basic software");
    Logboek1 = item(Opties1, "Logboek1", "Logboek");
    Logboek1->setCheckable(true);
    Testfiles1 = item(Opties1, "Testfiles1", "Test files");
    Controleupdates1 = item(Opties1, "Controleupdates1", "Control on updates");
    Snelkoppeling1 = item(Opties1, "Snelkoppeling1", "Create shortcut");
    Overzicht1 = item(Opties1, "Overzicht1", "Overview");
    Vormgeving1 = menu("Vormgeving1", "Layout");
    Plek1 = item(Vormgeving1, "Plek1", "Title and layout");
    Origineleposities1 = item(Vormgeving1, "Origineleposities1", "Reset positions");
    Paden1 = menu("Paden1", "Paths");
    Positiebasis2 = item(Paden1, "Positiebasis2", "Position Basic software");
    Relatievepaden1 = item(Paden1, "Relatievepaden1", "Relative paths");
    Padenaanpassen1 = item(Paden1, "Padenaanpassen1", "Adapt paths");
    Controle1 = menu("Controle1", "Control");
    Testbestanden1 = item(Controle1, "Testbestanden1", "Test files");
    Beperkingen1 = menu("Beperkingen1", "Beperkingen");
    Beperkingmogelijkheden1 = item(Beperkingen1, "Beperkingmogelijkheden1", "Beperking mogelijkheden");
    Beperkingenactief1 = item(Beperkingen1, "Beperkingenactief1", "Beperkingen actief");
    Beperkingenactief1->setCheckable(true);
    Plekprogrammas1 = menu("Plekprogrammas1", "&Options");
    Logboek2 = item(Plekprogrammas1, "Logboek2", "Notes");
    Logboek2->setCheckable(true);
    RVFteksteditor1 = item(Plekprogrammas1, "RVFteksteditor1", "RVF text editor");
    Update1 = item(Plekprogrammas1, "Update1", "Update");
    Snelkoppeling2 = item(Plekprogrammas1, "Snelkoppeling2", "Create shortcut");
    Zipbestand1 = item(Plekprogrammas1, "Zipbestand1", "Create zip file");
    Alleenlezen1 = item(Plekprogrammas1, "Alleenlezen1", "Make files read-only");
    Nietalleenlezen1 = item(Plekprogrammas1, "Nietalleenlezen1", "Make files not read-only");
    Kopieeruitander1 = item(Plekprogrammas1, "Kopieeruitander1", "Copy from other Coursefolio");
    Lijstcodes1 = item(Plekprogrammas1, "Lijstcodes1", "Lijst codes");
    Overzicht2 = item(Plekprogrammas1, "Overzicht2", "Overview");
    Updateadres1 = item(Plekprogrammas1, "Updateadres1", "Update adres");
    Eindatum1 = item(Plekprogrammas1, "Eindatum1", "Coursefolio valid until");
    Vervangfont1 = item(Plekprogrammas1, "Vervangfont1", "Replace font in all texts");
    Toonmenu1 = item(Plekprogrammas1, "Toonmenu1", "Show menu Coursefolio");
    Commentaar1 = item(Plekprogrammas1, "Commentaar1", "Comments");
    Help1 = menu("Help1", "Help");
    Help2 = item(Help1, "Help2", "Help");
    Informatie1 = item(Help1, "Informatie1", "Information");
    // Belongs to the window and is put in no menu here; toonklok keeps its check mark equal to the
    // setting in the book.
    Toonklok1 = new QAction(QStringLiteral("Show clock"), this);
    Toonklok1->setObjectName(QStringLiteral("toonklok1"));
    Toonklok1->setCheckable(true);

    // The design hides these; no command shows them. The restrictions menu shows in author mode:
    // it is the only way to the flags.
    Opties1->menuAction()->setVisible(false);
    // starteerstekeer makes this menu visible again for the author.
    Beperkingen1->menuAction()->setVisible(false);
    Logboek2->setVisible(false);
    Lijstcodes1->setVisible(false);

    connect(Nieuw1, &QAction::triggered, this, &TstarterForm::Nieuw1Click);
    connect(Open1, &QAction::triggered, this, &TstarterForm::Open1Click);
    // The lambda drops the result; callers such as magsluiten do use it.
    connect(Bewaar1, &QAction::triggered, this, [this] { Bewaar1Click(); });
    connect(Plek1, &QAction::triggered, this, &TstarterForm::Plek1Click);
    connect(Beperkingmogelijkheden1, &QAction::triggered, this, &TstarterForm::Beperkingmogelijkheden1Click);
    connect(Eindatum1, &QAction::triggered, this, &TstarterForm::Eindatum1Click);
    connect(Bewaarals1, &QAction::triggered, this, [this] { Bewaarals1Click(); });
    // close goes through closeEvent, so inside a sub-book this command returns to the parent book.
    connect(Hoofdmenu1, &QAction::triggered, this, &QWidget::close);
    connect(Help2, &QAction::triggered, this, [] { toonboekhulp(); });
}

// Sets the start state at the end of the constructor: an empty book, the author's page in front,
// the lists and fields filled, and the commands that depend on the mode hidden. Reading a book is
// left to starteerstekeer.
void TstarterForm::FormCreate()
{
    // 1
    gestart = false;
    bouwleerlingboomvlag = false;
    schuifbalkbreedte = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // 2: the help file beside the program is found by toonboekhulp when asked.
    // 3
    TreeView1->clear();
    // From here on there is a current book, so the other methods can use planning_ without a test.
    planning_ = tstartplanning::create();
    Notebook1->setCurrentIndex(0);
    Notebook5->setCurrentIndex(0);
    // Nodes can be dragged to another place within the tree. The item lists know nothing of that
    // until lijstenuitboom reads the nodes.
    TreeView1->setDragDropMode(QAbstractItemView::InternalMove);
    TreeView1->setDefaultDropAction(Qt::MoveAction);
    // 4
    maakcodelijsten();
    maakcatalogi();
    bouwitemvelden();
    bouwboomopdrachten();
    bouwkopmenus();
    bouwtestknoppen();
    zetfontacties();
    verbindviewerboom();
    verbindboekwijd();
    // 5: the window starts maximised.
    setWindowState(windowState() | Qt::WindowMaximized);
    Printlogbook1->setVisible(false);
    Logboek1->setVisible(false);
    // 6
    setWindowTitle(QStringLiteral("Coursefolio"));
    GroupBox2->setToolTip(QStringLiteral("-1 is default value"));
    Vervangfont1->setVisible(false);
    // 7
    Bewaar1->setVisible(false);
    // Both save commands stay hidden until starteerstekeer has found author mode.
    Bewaarals1->setVisible(false);
    // 8: from entry 9 on, entry index and kind number differ by one.
    ComboBox4->clear();
    // Each entry carries its kind number as data, because the index no longer tells it after the
    // removal below.
    for (std::size_t i = 0; i < kSoorten.size(); ++i)
        ComboBox4->addItem(QString::fromLatin1(kSoorten[i]), int(i));
    // Now kind 10 stands at index 9 and kind 13 at index 12; the data still say 10 and 13.
    ComboBox4->removeItem(9);
    // activated comes from a choice by the user and not from setCurrentIndex, so toonstarter can
    // set the box without landing here.
    connect(ComboBox4, &QComboBox::activated, this, [this] {
        if (vullen || !gekozenitem())
            return;
        // Stores the newly chosen kind in the item, after which toonstarter shows the fields that
        // go with it.
        afsluitenstarter();
        Notebook2->setCurrentIndex(ComboBox4->currentData().toInt());
        planning_->gewijzigd = 1;
        toonstarter();
    });
    // Runs after the menus, fields and buttons have been built, so that it finds them all.
    pasinternationaaltoe(*this);
    // 9: nothing here changes the current folder; names are resolved against explicit folders.
}

// Takes away the buttons of smalleknoppen on a screen exactly 800 wide. At 799 or 1024 nothing
// happens, and nothing here brings a hidden button back.
void TstarterForm::verbergsmalleknoppen(int schermbreedte)
{
    if (schermbreedte != 800)
        return;
    QStringList namen;
    for (const char* naam : smalleknoppen())
        namen << QString::fromLatin1(naam);
    // A separator or a button without a name does not match. Hiding the action takes its button
    // off the bar.
    for (QToolBar* balk : {ToolBar1, ToolBar2, ToolBar3})
        for (QAction* a : balk->actions())
            if (const QWidget* w = balk->widgetForAction(a); w && namen.contains(w->objectName()))
                a->setVisible(false);
}

// Runs at every show of the window. The one-time start is done here and not in the constructor, so
// that zetopdrachtregel can be called in between.
void TstarterForm::FormActivate()
{
    if (!gestart) {
        starteerstekeer();
        prepareform();
    }
    // The screen the window is on, or else the primary one; without a screen the buttons stay.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s)
        verbergsmalleknoppen(s->geometry().width());
}

// The base class goes first, then the start; a later show only looks at the width of the screen
// again.
void TstarterForm::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    FormActivate();
}

void TstarterForm::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    FormResize();
}

// ---- the header and the panes

void TstarterForm::prepform()
{
    // Puts the texts, fonts, colours and sizes of the book on both pages. Title and subtitle each
    // have two labels, one on the author's page and one on the pupil's, and are set in pairs.
    const tstartplanning& b = *planning_;
    Label18->setText(b.regel1);
    Label19->setText(b.regel2);
    Label20->setText(b.regel3);
    Label1->setText(b.subtitel);
    Label36->setText(b.subtitel);
    Label21->setText(b.titel);
    Label35->setText(b.titel);
    zetfont(Label18, b.regel1font);
    zetfont(Label19, b.regel2font);
    zetfont(Label20, b.regel3font);
    for (QLabel* l : {Label1, Label36})
        zetfont(l, b.subtitelfont);
    for (QLabel* l : {Label21, Label35})
        zetfont(l, b.titelfont);
    // The rows of a tree are painted on its viewport, so the colour is set there as well as on the
    // tree.
    for (QTreeWidget* t : {TreeView1, TreeView2}) {
        zetfont(t, b.lijstfont);
        vulkleur(t, boekkleur(b.lijstkleur));
        vulkleur(t->viewport(), boekkleur(b.lijstkleur));
    }
    zetfont(Label11, b.kopfont);
    vulkleur(Panel7, boekkleur(b.kopkleur));
    vulkleur(Panel6, boekkleur(b.kopkleur));
    vulkleur(editor->viewport(), boekkleur(b.lijstkleur));
    vulkleur(Richedit5, boekkleur(b.lijstkleur));
    vulkleur(Richedit5->viewport(), boekkleur(b.lijstkleur));
    zetachtergrondkleur();
    tekstencentreren1->setChecked(b.centreerkop != 0);
    // The restrictions are applied only while they are switched on in the menu.
    if (Beperkingenactief1->isChecked())
        toonrechten();
    // After the fonts, as the size follows from text and font together.
    for (QLabel* l : {Label18, Label19, Label20})
        l->adjustSize();
    // A fixed size may not be negative, so a lower value from the book becomes 0 and the pane
    // vanishes.
    PaintBox4->setFixedWidth(std::max(0, b.maat4));
    PaintBox8->setFixedHeight(std::max(0, b.kophoogte));
    PaintBox6->setFixedHeight(std::max(0, b.hoogte10));
    PaintBox1->setFixedHeight(std::max(0, b.hoogte9));
    // Panels that hold something keep at least 10 pixels: a stored width of 0 gives 10. Both tree
    // panels take the same stored width.
    Panel10->setFixedWidth(std::max(10, b.lijstbreedte));
    Panel4->setFixedWidth(std::max(10, b.lijstbreedte));
    Panel2->setFixedWidth(std::max(10, b.rechterbreedte));
    PaintBox10->setFixedWidth(std::max(0, b.tekstbreedte));
    Logboek1->setChecked(b.notitiestonen != 0);
    Logboek2->setChecked(b.notitiestonen != 0);
    setWindowTitle(venstertitel());
    toonklok();
    // Decides which pictures are hidden; the FormResize after it reads that to divide the header,
    // so the order matters.
    toonkop();
    FormResize();
}

// Shows the three header pictures and sets the text lines at their stored places. FormResize may
// move the lines again when they are to be centred.
void TstarterForm::toonkop()
{
    vulkleur(Panel7, boekkleur(planning_->kopkleur));
    // This array and the next belong together by index: left, middle, right.
    QLabel* const plekken[] = {Image1, Image2, Image3};
    const tplaatsplek waar[] = {plLinks, plMidden, plRechts};
    for (int i = 0; i < 3; ++i) {
        const QImage& beeld = planning_->plaatjes[waar[i]].beeld;
        // A missing picture also clears the old one from the label, which may still hold that of
        // the previous book.
        plekken[i]->setPixmap(beeld.isNull() ? QPixmap() : QPixmap::fromImage(beeld));
        plekken[i]->setVisible(!beeld.isNull());
    }
    QLabel* const regels[] = {Label18, Label19, Label20};
    for (int i = 0; i < 3; ++i)
        regels[i]->move(planning_->regelpositie[i]);
}

// The face takes the colour of the header, so that only the hands stand out. klokkleuren holds the
// hour, minute and second hand in that order.
void TstarterForm::toonklok()
{
    LMDClock1->gezicht = boekkleur(planning_->kopkleur);
    LMDClock1->uurwijzer = boekkleur(planning_->klokkleuren[0]);
    LMDClock1->minuutwijzer = boekkleur(planning_->klokkleuren[1]);
    LMDClock1->secondewijzer = boekkleur(planning_->klokkleuren[2]);
    Notebook3->setVisible(planning_->toonklok != 0);
    Toonklok1->setChecked(planning_->toonklok != 0);
    LMDClock1->update();
}

// Lays out the header by hand and renews the background and the space under the tree. It is called
// on every resize and whenever the book or its layout changes.
void TstarterForm::FormResize()
{
    // Placing children can bring another resize while this one is busy; the flag ends that at
    // once. During construction there may be no book yet.
    if (formresize_ || !planning_)
        return;
    formresize_ = true;
    // A failed resize leaves the window as it was; nothing leaves the handler.
    try {
        const int h = Panel7->height();
        const int w = Panel7->width();
        // The clock is a square with 4 pixels free above and below: in a header of 129 it is 121.
        // In a width of 1000 it starts at 1000 - 121 - 4 = 875.
        const int klok = planning_->toonklok ? std::max(0, h - 8) : 0;
        Notebook3->setGeometry(w - klok - 4, 4, klok, klok);
        const auto breedtebij = [h](const QImage& b) {
            // The width that keeps the proportions at header height: a picture of 200 by 100 in a
            // header of 129 becomes 258 wide. A missing picture gives 0, which also avoids
            // dividing by zero.
            return b.isNull() || b.height() == 0 ? 0 : int(std::nearbyint(double(b.width()) * h / b.height()));
        };
        // isHidden is asked and not isVisible, which would be false for every picture as long as
        // the window itself is not shown.
        const int links = Image1->isHidden() ? 0 : breedtebij(planning_->plaatjes[plLinks].beeld);
        const int rechts = Image3->isHidden() ? 0 : breedtebij(planning_->plaatjes[plRechts].beeld);
        Image1->setGeometry(0, 0, links, h);
        // Where the pictures end: with the clock of 121 in a width of 1000 this is 871, without a
        // clock the full width.
        const int rechterrand = w - (planning_->toonklok ? klok + 8 : 0);
        Image3->setGeometry(rechterrand - rechts, 0, rechts, h);
        // The middle picture is stretched over what is left: 871 with 258 on the left and 100 on
        // the right leaves 513. In a very narrow window the remainder could fall below zero, so it
        // stops at 0.
        Image2->setGeometry(links, 0, std::max(0, rechterrand - rechts - links), h);
        Image2->lower();
        const int midden = kopmidden(w, klok, links, Image2->isHidden() ? 0 : Image2->width(), rechts);
        QLabel* const regels[] = {Label18, Label19, Label20};
        for (int i = 0; i < 3; ++i) {
            QLabel* l = regels[i];
            l->adjustSize();
            const int x = planning_->centreerkop ? midden - l->width() / 2 : planning_->regelpositie[i].x();
            l->move(x, planning_->regelpositie[i].y());
            // The text lines must stay above the pictures they may lie on.
            l->raise();
        }
        maakachtergrond();
        ruimteonderboom();
        paintagain();
    } catch (...) {
    }
    // Reached after a failure too; if the flag stayed set, no later resize would do anything.
    formresize_ = false;
}

// Makes the shared background of the pupil's page anew for the present window size. It only
// replaces the image; the panes show it after paintagain.
void TstarterForm::maakachtergrond()
{
    // At least 1 by 1, since an image without width or height is a null image that cannot be
    // painted on.
    const QSize maat(std::max(1, width()), std::max(1, Notebook1->height()));
    achtergrond = QImage(maat, QImage::Format_RGB32);
    const QImage& beeld = planning_->plaatjes[plAchtergrond].beeld;
    if (beeld.isNull()) {
        // The number is in TColor order, with blue in the highest of the three bytes, so this is
        // plain blue.
        achtergrond.fill(tcolorToQColor(0xFF0000));
        return;
    }
    QPainter p(&achtergrond);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched over the whole area; the proportions of the picture are not kept.
    p.drawImage(QRect(QPoint(0, 0), maat), beeld);
}

// update only asks for a repaint, and requests that follow each other closely are merged, so
// calling this several times in one action costs little.
void TstarterForm::paintagain()
{
    for (QWidget* w : std::initializer_list<QWidget*>{PaintBox1, PaintBox2, PaintBox4, PaintBox5, PaintBox6, PaintBox8,
                                                      PaintBox10, Panel10, Panel2, TreeView2, LMDClock1, Image1, Panel6,
                                                      Panel7, Label35, Label36})
        w->update();
}

// Fits PaintBox5 to the space the rows of the pupil's tree leave free, so that the background
// shows below a short list.
void TstarterForm::ruimteonderboom()
{
    if (!TreeView2 || !Panel10)
        return;
    int onderste = 0;
    // itemBelow goes from row to row as shown and skips the children of folded nodes, so only rows
    // on view count. An empty tree leaves onderste at 0.
    for (QTreeWidgetItem* n = TreeView2->topLevelItemCount() ? TreeView2->topLevelItem(0) : nullptr; n;
         n = TreeView2->itemBelow(n))
        onderste = std::max(onderste, TreeView2->visualItemRect(n).bottom() + 1);
    // With Panel10 at 600, the last row ending at 200 and labels of 40 and 20, this gives 600 -
    // 200 - 40 - 20 - 30 = 310. The 30 stays free for the tree.
    const int ruimte = Panel10->height() - onderste - Label35->height() - Label36->height() - 30;
    if (ruimte > 0) {
        PaintBox5->setFixedHeight(ruimte);
        PaintBox5->show();
    } else {
        // A long list needs the whole height, so the strip gives way and the tree scrolls.
        PaintBox5->hide();
    }
}

// The caption for the current book. A file maths.pbd gives "maths.pbd  - Coursefolio", a web book
// its file name with " -Coursefolio", and a book without a file the name of the program.
QString TstarterForm::venstertitel() const
{
    const QString programma = QFileInfo(programmabestand()).fileName();
    const QString naam = QStringLiteral("Coursefolio");
    if (!planning_ || planning_->bestandsnaam.isEmpty()) {
        // A Linux program file is named in lower case; the caption keeps the name's own case.
        const QString stam = programma.section(QChar('.'), 0, 0);
        // The part before the first dot: "coursefolio" becomes "Coursefolio", while a program file
        // named "starter.exe" gives "starter".
        return stam.compare(naam, Qt::CaseInsensitive) == 0 ? naam : stam;
    }
    if (planning_->vanweb)
        return urlbestandsnaam(planning_->bestandsnaam) + QStringLiteral(" -") + naam;
    return QFileInfo(planning_->bestandsnaam).fileName() + QStringLiteral("  - ") + naam;
}

} // namespace pm::lessonbook
