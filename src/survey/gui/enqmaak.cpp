/*
 * Runs the survey designer: a page tree beside a rich text editor, with the opening, saving,
 * trying and copying of surveys. When another page is selected, bewaarvraag writes the editor back
 * into the item huidigeknoop points to, and toonvraag then loads the new one. Edits therefore live
 * in the tree items until leesboom carries them into huidigeenquete, which must happen before a
 * save or a trial. While a tree is filled or cleared, bezig keeps its selection signals from
 * starting that exchange. actieveboom tells which tree is in use: 1 normally, 2 or 3 in copy mode.
 */
#include "survey/gui/enqmaak.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/help.h"
#include "core/linkopener.h"
#include "core/setup.h"
#include "core/taal.h"
#include "output/gui/drukker.h"
#include "output/opdracht.h"
#include "platform/richtext/gui/richeditoractions.h"
#include "platform/richtext/gui/richprint.h"
#include "platform/richtext/gui/richruler.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "survey/enqvars.h"
#include "survey/gui/bewerk_control.h"
#include "survey/gui/enqboom.h"
#include "survey/gui/enqregistry.h"
#include "survey/gui/paginaboom.h"
#include "survey/gui/toonenquete.h"
#include "survey/maakenquete.h"
#include "survey/vraagtabel/gui/naamdialoog.h"
#include "survey/vraagtabel/gui/vraagtabelacties.h"
#include "survey/vraagtabel/gui/vraagtabelhooks.h"

namespace pm {

namespace {

const QString pollfilter = QStringLiteral("*.poll|*.poll");
const QString pollext = QStringLiteral("poll");

// Built on first use and empty until zetproefvenster fills it; while it is empty, BitBtn8Click
// falls back to proefinvullen.
tproefvenster& proefvenster()
{
    static tproefvenster v;
    return v;
}

// The drop target of copy mode: it takes any drag, and a drop goes to the designer.
class tdoelboom : public QTreeWidget {
public:
    // Gets the drop position in viewport coordinates, which is what itemAt in TreeView2DragDrop
    // expects.
    std::function<void(const QPoint&)> gevallen;

protected:
    // None of the three handlers calls the base class, so Qt's own drop handling inserts no items
    // here; the copy is made by the designer alone.
    void dragEnterEvent(QDragEnterEvent* e) override { e->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* e) override { e->acceptProposedAction(); }
    void dropEvent(QDropEvent* e) override
    {
        e->acceptProposedAction();
        if (gevallen)
            gevallen(e->position().toPoint());
    }
};

// A lock drawn in code.
QPixmap slotplaatje()
{
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(90, 90, 90), 2));
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is a half turn. That draws the
    // upper half of a box from y 2 to 14, and its ends at y 8 meet the top of the body drawn next.
    g.drawArc(5, 2, 10, 12, 0, 180 * 16);
    g.setBrush(QColor(220, 170, 40));
    g.drawRect(3, 8, 14, 10);
    return p;
}

// Although ouder owns it, a label with the ToolTip flag is a window of its own, so it is placed in
// screen coordinates. It starts hidden until inforbuttonClick shows it.
QLabel* ballon(QWidget* ouder, const QString& tekst)
{
    auto* b = new QLabel(tekst, ouder, Qt::ToolTip);
    b->setStyleSheet(QStringLiteral("QLabel { background: #ffffe1; border: 2px solid red; padding: 6px; }"));
    b->setObjectName(QStringLiteral("ballon"));
    b->hide();
    return b;
}

} // namespace

// Returns the function it replaces, so that a caller can put the old one back afterwards. Passing
// an empty one makes the trial use proefinvullen again.
tproefvenster zetproefvenster(tproefvenster venster)
{
    tproefvenster oud = std::move(proefvenster());
    proefvenster() = std::move(venster);
    return oud;
}

Tenqmaakform::Tenqmaakform(QWidget* parent) : TshoweditForm(parent), stijlen_(RichStyleSheet::surveyDesigner())
{
    FormCreate();
}

Tenqmaakform::~Tenqmaakform()
{
    // The hooks watch the editor's document; they go first.
    if (editor)
        editor->setCellHooks(nullptr);
}

// Builds the window in code, in an order that matters: the editor comes before the hooks, actions
// and ruler that take it, and the actions come before the bars and menus that look them up by
// caption. No survey is shown yet; prepareform does that.
void Tenqmaakform::FormCreate()
{
    setWindowTitle(QStringLiteral("Design a survey"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    dialogen_ = std::make_unique<tenquetedialogen>(this);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    hoofd->setMenuBar(MainMenu1);

    hoofdbalk = new QToolBar(this);
    auto knop = [this](const QString& tekst, const QString& hint) {
        auto* b = new QToolButton(hoofdbalk);
        b->setText(tekst);
        b->setToolTip(hint);
        hoofdbalk->addWidget(b);
        return b;
    };
    BitBtn7 = knop(QStringLiteral("Save"), QStringLiteral("Save"));
    inforbutton = knop(QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = knop(QStringLiteral("Lesson"), QStringLiteral("Lesson"));
    infobutton = knop(QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = knop(QStringLiteral("Close"), QStringLiteral("Close"));
    hoofd->addWidget(hoofdbalk);

    // The work area: page list | answer buttons, tool bars, ruler, editor.
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    hoofd->addWidget(Splitter1, 1);

    Panel3 = new QWidget(Splitter1);
    auto* p3 = new QVBoxLayout(Panel3);
    p3->setContentsMargins(2, 2, 2, 2);
    ToolBar6 = new QToolBar(Panel3);
    // Glyphs with the names as hints, so that the bar fits a narrow page list.
    ToolBar6->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar6->setIconSize(QSize(16, 16));
    // The order is a contract: boomknoppen is filled in this sequence and the wiring below picks
    // handlers by index. 0 and 1 add pages, 2 to 5 move them and 6 deletes, so an entry put in the
    // middle would shift the handlers after it.
    const std::pair<const char*, QStyle::StandardPixmap> boomglyphs[] = {
        {"New item", QStyle::SP_FileIcon},        {"New sub item", QStyle::SP_FileDialogNewFolder},
        {"To the left", QStyle::SP_ArrowLeft},    {"Up", QStyle::SP_ArrowUp},
        {"Down", QStyle::SP_ArrowDown},           {"To the right", QStyle::SP_ArrowRight},
        {"Delete question", QStyle::SP_TrashIcon}};
    for (const auto& [hint, glyph] : boomglyphs) {
        QAction* a = ToolBar6->addAction(style()->standardIcon(glyph), QString::fromLatin1(hint));
        a->setToolTip(QString::fromLatin1(hint));
        boomknoppen.push_back(a);
    }
    p3->addWidget(ToolBar6);
    Panel3->setMinimumWidth(ToolBar6->sizeHint().width() + 4);
    Notebook1 = new QStackedWidget(Panel3);
    auto* standaard = new QWidget(Notebook1);
    standaard->setObjectName(QStringLiteral("Default"));
    auto* sl = new QVBoxLayout(standaard);
    sl->setContentsMargins(0, 0, 0, 0);
    TreeView1 = new QTreeWidget(standaard);
    sl->addWidget(TreeView1);
    auto* samen = new QWidget(Notebook1);
    samen->setObjectName(QStringLiteral("merge"));
    auto* ml = new QVBoxLayout(samen);
    ml->setContentsMargins(0, 0, 0, 0);
    // Made without a parent; adding it to the layout below makes samen its owner.
    auto* doel = new tdoelboom;
    doel->gevallen = [this](const QPoint& p) { TreeView2DragDrop(p); };
    TreeView2 = doel;
    TreeView2->setAcceptDrops(true);
    // The two trees have fixed roles: pages are dragged out of TreeView3 and dropped on TreeView2,
    // not the other way round.
    TreeView2->setDragDropMode(QAbstractItemView::DropOnly);
    TreeView3 = new QTreeWidget(samen);
    TreeView3->setDragEnabled(true);
    TreeView3->setDragDropMode(QAbstractItemView::DragOnly);
    SpeedButton8 = new QToolButton(samen);
    SpeedButton8->setText(QStringLiteral("Close"));
    ml->addWidget(TreeView2, 1);
    ml->addWidget(TreeView3, 1);
    ml->addWidget(SpeedButton8);
    // The index counts: page 0 holds the normal tree and page 1 the two trees of copy mode, and
    // other methods test currentIndex() against 1.
    Notebook1->addWidget(standaard);
    Notebook1->addWidget(samen);
    p3->addWidget(Notebook1, 1);
    for (QTreeWidget* t : {TreeView1, TreeView2, TreeView3}) {
        t->setHeaderHidden(true);
        t->setColumnCount(1);
    }

    Panel4 = new QWidget(Splitter1);
    auto* p4 = new QVBoxLayout(Panel4);
    p4->setContentsMargins(2, 2, 2, 2);
    auto* knoppen = new QHBoxLayout;
    // knoppen is captured by reference, so pointing it at a new layout further down sends the
    // later buttons to the second row.
    auto antwoordknop = [this, &knoppen](const QString& tekst) {
        auto* b = new QPushButton(tekst, Panel4);
        knoppen->addWidget(b);
        return b;
    };
    BitBtn3 = antwoordknop(QStringLiteral("Fill-in-the-blank"));
    BitBtn5 = antwoordknop(QStringLiteral("Open-ended question"));
    BitBtn6 = antwoordknop(QStringLiteral("List"));
    BitBtn1 = antwoordknop(QStringLiteral("Multiple choice"));
    BitBtn10 = antwoordknop(QStringLiteral("Checkboxes"));
    BitBtn11 = antwoordknop(QStringLiteral("Ranked Choices"));
    knoppen->addStretch(1);
    p4->addLayout(knoppen);
    knoppen = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("Date\r\nvariable"), Panel4);
    knoppen->addWidget(CheckBox1);
    BitBtn8 = antwoordknop(QStringLiteral("Try survey"));
    BitBtn2 = antwoordknop(QStringLiteral("Release survey"));
    BitBtn9 = antwoordknop(QStringLiteral("Make web version.\r\nSecure survey"));
    knoppen->addStretch(1);
    p4->addLayout(knoppen);

    editor = new RichTextEditor(Panel4, enqueteregistry());
    editor->document()->setDefaultFont(stijlen_.textFormat(0).font());
    // The editor gets a plain pointer while hooks_ keeps the ownership. The hooks must exist
    // before tabelacties, which takes them too.
    hooks_ = std::make_unique<tvraagtabelhooks>(editor);
    editor->setCellHooks(hooks_.get());
    acties = new RichEditorActions(editor, dialogen_.get(), this);
    tabelacties = new tvraagtabelacties(editor, hooks_.get(), this);

    CoolBar1 = new QWidget(Panel4);
    auto* cl = new QVBoxLayout(CoolBar1);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(0);
    ToolBar1 = new QToolBar(CoolBar1);
    ToolBar2 = new QToolBar(CoolBar1);
    ToolBar3 = new QToolBar(CoolBar1);
    // An empty caption gives a separator. A caption without a matching action is skipped silently,
    // so a misspelt one shows only as a missing button.
    auto bind = [this](QToolBar* bar, std::initializer_list<const char*> captions) {
        for (const char* c : captions) {
            if (!*c) {
                bar->addSeparator();
            } else if (QAction* a = acties->action(QString::fromLatin1(c))) {
                bar->addAction(a);
            }
        }
    };
    bind(ToolBar1, {"Print...", "Print Preview", "", "Find...", "", "Cut", "Copy", "Paste", "", "Undo", "Redo", "",
                    "Picture...", "Background...", "Background Color...", "", "All Borders", "No Borders"});
    Image1 = new QLabel(ToolBar1);
    Image1->setPixmap(slotplaatje());
    Image1->setToolTip(QStringLiteral("Remove the data to be able to change the survey."));
    // A widget in a tool bar is shown and hidden through the action addWidget returns, so
    // zetbuttons works on Image1Actie and not on the label.
    Image1Actie = ToolBar1->addWidget(Image1);
    bind(ToolBar2, {"Paragraph Background Color...", "", "Align Left", "Align Center", "Align Right", "Justify", "",
                    "Bullets", "Numbering", "", "Decrease Indent", "Increase Indent", "", "Insert Table...",
                    "Insert Row Above", "Insert Row Below", "Delete Rows", "Delete Columns"});
    acties->addFontBoxes(ToolBar3);
    bind(ToolBar3,
         {"Bold", "Italic", "Underline", "Strike Out", "Overline", "", "Shrink Font by One Point",
          "Grow Font by One Point", "", "Text Color...", "Text Background Color...", "", "Hypertext Link..."});
    for (QToolBar* b : {ToolBar1, ToolBar2, ToolBar3})
        cl->addWidget(b);
    p4->addWidget(CoolBar1);
    RVRuler1 = new RichRuler(editor, Panel4);
    p4->addWidget(RVRuler1);
    p4->addWidget(editor, 1);
    Splitter1->addWidget(Panel3);
    Splitter1->addWidget(Panel4);
    Splitter1->setStretchFactor(1, 1);

    // The start panel floats above the hidden work area, centred by FormResize.
    Panel5 = new QFrame(this);
    Panel5->setFrameShape(QFrame::Panel);
    Panel5->setFrameShadow(QFrame::Raised);
    Panel5->setFixedSize(320, 220);
    auto* p5 = new QVBoxLayout(Panel5);
    Panel2 = new QLabel(QStringLiteral("Design a survey"), Panel5);
    Panel2->setAlignment(Qt::AlignCenter);
    QFont titel = Panel2->font();
    titel.setPointSize(titel.pointSize() + 4);
    titel.setBold(true);
    Panel2->setFont(titel);
    p5->addWidget(Panel2);
    openenbutton = new QPushButton(QStringLiteral("Select an existing survey"), Panel5);
    Button1 = new QPushButton(QStringLiteral("New survey"), Panel5);
    LMDShapeButton7 = new QPushButton(QStringLiteral("Close"), Panel5);
    for (QPushButton* b : {openenbutton, Button1, LMDShapeButton7})
        p5->addWidget(b);

    // Menus: File is the designer's own, the rest are the layer's actions by caption.
    File1 = MainMenu1->addMenu(QStringLiteral("File"));
    QAction* nieuw = File1->addAction(QStringLiteral("New"), this, &Tenqmaakform::New1Click);
    nieuw->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    QAction* open = File1->addAction(QStringLiteral("Open..."), this, &Tenqmaakform::Load1Click);
    open->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    QAction* bewaar = File1->addAction(QStringLiteral("Save"), this, &Tenqmaakform::Save1Click);
    bewaar->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    File1->addAction(QStringLiteral("Save As..."), this, &Tenqmaakform::SaveAs1Click);
    Merge1 = File1->addAction(QStringLiteral("Copy from other survey"), this, &Tenqmaakform::Merge1Click);
    File1->addSeparator();
    File1->addAction(QStringLiteral("Exit"), this, [this] { close(); });

    auto menu = [this](QMenu* m, std::initializer_list<const char*> captions) {
        for (const char* c : captions) {
            if (!*c)
                m->addSeparator();
            else if (QAction* a = acties->action(QString::fromLatin1(c)))
                m->addAction(a);
        }
    };
    // Menus made here land in opmaakmenus, which prepareform disables while no survey is open.
    // File1 is not in that list and is switched separately.
    auto hoofdmenu = [this](const char* titel) {
        QMenu* m = MainMenu1->addMenu(QString::fromLatin1(titel));
        opmaakmenus.push_back(m);
        return m;
    };
    menu(hoofdmenu("Edit"),
         {"Undo", "Redo", "", "Cut", "Copy", "Paste", "Paste Special...", "", "Find...", "Find Next", "Replace...", "",
          "Character Case", "", "Insert Page Break", "Remove Page Break", "", "Select All"});
    menu(hoofdmenu("Paragraph"), {"Paragraph...",
                                  "Paragraph Borders and Background...",
                                  "",
                                  "Align Left",
                                  "Align Center",
                                  "Align Right",
                                  "Justify",
                                  "",
                                  "Bullets and Numbering...",
                                  "Bullets",
                                  "Numbering",
                                  "",
                                  "Word Wrap",
                                  "",
                                  "Decrease Indent",
                                  "Increase Indent",
                                  "",
                                  "Single Line Spacing",
                                  "1.5 Line Spacing",
                                  "Double Line Spacing",
                                  "",
                                  "Paragraph Background Color..."});
    QMenu* font = hoofdmenu("Font");
    menu(font, {"Font...", "Font and Effects..."});
    menu(font->addMenu(QStringLiteral("Style")),
         {"Bold", "Italic", "Underline", "Strike Out", "All Capitals", "Overline"});
    menu(font->addMenu(QStringLiteral("Size")),
         {"Shrink Font", "Grow Font", "Shrink Font by One Point", "Grow Font by One Point"});
    menu(font, {"", "Text Color...", "Text Background Color..."});
    menu(hoofdmenu("Format"), {"Background...", "Background Color...", "Fill Color...", "Object Properties..."});
    QMenu* invoegen = hoofdmenu("Insert");
    menu(invoegen, {"File...", "Picture...", "Horizontal Line", "Hypertext Link...", "Symbol..."});
    Break1 = invoegen->addAction(QStringLiteral("&Break"));
    QMenu* tabel = hoofdmenu("Table");
    menu(tabel, {"Insert Table...", "", "Insert Column Left", "Insert Column Right", "Insert Row Above",
                 "Insert Row Below", "", "Delete Rows", "Delete Columns", "Delete Table", ""});
    menu(tabel->addMenu(QStringLiteral("Select")), {"Select Table", "Select Columns", "Select Rows", "Select Cell"});
    menu(tabel->addMenu(QStringLiteral("Align cell content")),
         {"Align Cell to the Top", "Align Cell to the Middle", "Align Cell to the Bottom",
          "Default Cell Vertical Alignment"});
    menu(tabel->addMenu(QStringLiteral("Cell Borders...")),
         {"Left Border", "Top Border", "Right Border", "Bottom Border", "All Borders", "No Borders"});
    menu(tabel, {"", "Split Cells...", "Merge Cells", "Table Properties..."});

    // The editor's context menu: clipboard and formatting, and inside a table the table actions.
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const QTextCursor k = editor->textCursor();
        // An answer item is recognised as a selection of exactly one character, from 5 to 6 say,
        // on which huidigitem finds something. It gets its own menu; a longer or empty selection
        // gets the general one below.
        if (k.selectionEnd() - k.selectionStart() == 1 && Tbewerkcontrolform::huidigitem(*editor)) {
            PopupMenu1->exec(editor->mapToGlobal(p));
            return;
        }
        QMenu m(this);
        for (const char* c : {"Cut", "Copy", "Paste", "", "Font...", "Paragraph..."}) {
            if (!*c)
                m.addSeparator();
            else if (QAction* a = acties->action(QString::fromLatin1(c)))
                m.addAction(a);
        }
        if (editor->textCursor().currentTable()) {
            m.addSeparator();
            for (const char* c : {"Insert Row Above", "Insert Row Below", "Delete Rows", "Table Properties..."})
                if (QAction* a = acties->action(QString::fromLatin1(c)))
                    m.addAction(a);
            // Refreshed at the moment of opening, as the cursor may have moved to another cell
            // since the last time.
            tabelacties->updateEnabled();
            m.addSeparator();
            for (QAction* a : tabelacties->acties())
                m.addAction(a);
        }
        m.exec(editor->mapToGlobal(p));
    });
    PopupMenu1 = new QMenu(this);
    // Each object name is the caption with 1 appended, such as Bewerken1. Bewerken has to stay
    // first, because zetbuttons disables the front entry.
    for (const char* c : {"Bewerken", "Verwijderen", "Kopieren", "Knippen"}) {
        QAction* a = PopupMenu1->addAction(QString::fromLatin1(c));
        a->setObjectName(QString::fromLatin1(c) + QStringLiteral("1"));
        if (QLatin1String(c) == QLatin1String("Verwijderen"))
            a->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    }
    PopupMenu2 = new QMenu(this);
    PopupMenu2->addAction(QStringLiteral("Edit"), this, &Tenqmaakform::Edit1Click);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TreeView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->exec(TreeView1->viewport()->mapToGlobal(p)); });

    // Used by position: inforbuttonClick places 0 to 3 at their spots, with 1 belonging to the
    // lock, and eventFilter waits for a press on 3.
    ballonnen = {ballon(this, QStringLiteral("Create a survey")),
                 ballon(this, QStringLiteral("The survey cannot be changed now\r\nFirst the survey must be released\r\n"
                                             "The connection between the made web-survey and this survey is lost")),
                 ballon(this, QStringLiteral("Six types of questions")),
                 ballon(this, QStringLiteral("Content\r\nIf only one item is present, the content is hidden."))};
    ballonnen[3]->installEventFilter(this);

    // Wiring.
    connect(openenbutton, &QPushButton::clicked, this, &Tenqmaakform::openenButtonClick);
    connect(Button1, &QPushButton::clicked, this, &Tenqmaakform::Button1Click);
    connect(LMDShapeButton7, &QPushButton::clicked, this, [this] { close(); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
    connect(BitBtn7, &QToolButton::clicked, this, &Tenqmaakform::Save1Click);
    connect(inforbutton, &QToolButton::clicked, this, &Tenqmaakform::inforbuttonClick);
    connect(infobutton, &QToolButton::clicked, this, &Tenqmaakform::infobuttonClick);
    connect(CheckBox1, &QCheckBox::clicked, this, &Tenqmaakform::CheckBox1Click);
    connect(BitBtn8, &QPushButton::clicked, this, &Tenqmaakform::BitBtn8Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tenqmaakform::BitBtn2Click);
    connect(BitBtn9, &QPushButton::clicked, this, &Tenqmaakform::BitBtn9Click);
    connect(boomknoppen[0], &QAction::triggered, this, [this] { SpeedButton2Click(0); });
    connect(boomknoppen[1], &QAction::triggered, this, [this] { SpeedButton2Click(1); });
    connect(boomknoppen[2], &QAction::triggered, this, &Tenqmaakform::SpeedButton7Click);
    connect(boomknoppen[3], &QAction::triggered, this, &Tenqmaakform::SpeedButton3Click);
    connect(boomknoppen[4], &QAction::triggered, this, &Tenqmaakform::SpeedButton4Click);
    connect(boomknoppen[5], &QAction::triggered, this, &Tenqmaakform::SpeedButton6Click);
    connect(boomknoppen[6], &QAction::triggered, this, &Tenqmaakform::SpeedButton5Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &Tenqmaakform::SpeedButton8Click);
    // Selecting in TreeView2 or TreeView3 also sets actieveboom, and this must come before
    // toonvraag, which takes the current item from the active view. TreeView1 leaves the number
    // alone; SpeedButton8Click puts back 1 when copy mode ends.
    auto volg = [this](QTreeWidget* t, int boom) {
        connect(t, &QTreeWidget::currentItemChanged, this, [this, boom](QTreeWidgetItem*, QTreeWidgetItem*) {
            if (bezig)
                return;
            bewaarvraag();
            if (boom != 1)
                actieveboom = boom;
            toonvraag();
        });
    };
    volg(TreeView1, 1);
    volg(TreeView2, 2);
    volg(TreeView3, 3);
    connect(editor, &RichTextEditor::linkActivated, this, &Tenqmaakform::editorJump);
    connect(acties, &RichEditorActions::fileNameChanged, this, &Tenqmaakform::fileNameChanged);
    bindprinten();
    bindkleurkiezers();
    bindantwoorditems();

    andereenquete.reset();
    Notebook1->setCurrentIndex(0);
    actieveboom = 1;
    huidigeknoop = nullptr;
    // Stays set until a survey is shown: prepareform lowers it after filling the tree, and
    // toonvraag loads nothing before that.
    bezig = true;
    TreeView1->clear();
    resize(1024, 768);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Tenqmaakform::start()
{
    // koppeleditorknoppen hands the lesson-pane button to the base window.
    koppeleditorknoppen(editorbutton);
}

// Brings the window in line with huidigeenquete. Without a survey only the start panel shows. With
// one, the tree is filled while bezig is set, so the selection made here loads nothing and the
// first page is loaded once, by the toonvraag at the end.
void Tenqmaakform::prepareform()
{
    const bool met = huidigeenquete != nullptr;
    Panel5->setVisible(!met);
    Splitter1->setVisible(met);
    hoofdbalk->setVisible(met);
    File1->setEnabled(met);
    for (QMenu* m : opmaakmenus)
        m->setEnabled(met);
    if (!met) {
        FormResize();
        Panel5->raise();
        return;
    }
    bezig = true;
    // vulboom clears the tree and so deletes its items; a pointer kept to one of them would have
    // the next bewaarvraag write into freed memory.
    huidigeknoop = nullptr;
    vulboom(*huidigeenquete, *TreeView1);
    TreeView1->setFont(huidigeenquete->boomfont.font());
    TreeView1->expandAll();
    if (TreeView1->topLevelItemCount() > 0)
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    zetpaneel();
    CheckBox1->setChecked(huidigeenquete->datumvariabele);
    zetbuttons();
    bezig = false;
    toonvraag();
}

// The presence of a response data set decides the mode. Without one the survey is in design and
// can be edited; with one the editor, page buttons and answer buttons are locked, and the trial
// button makes way for the one that drops the data. Call it after gegevens is set or reset.
void Tenqmaakform::zetbuttons()
{
    const bool ontwerp = !(huidigeenquete && huidigeenquete->gegevens);
    editor->setReadOnly(!ontwerp);
    for (QAction* a : boomknoppen)
        a->setEnabled(ontwerp);
    CoolBar1->setEnabled(ontwerp);
    for (QPushButton* b : {BitBtn3, BitBtn5, BitBtn1, BitBtn10, BitBtn6, BitBtn11})
        b->setEnabled(ontwerp);
    CheckBox1->setEnabled(ontwerp);
    PopupMenu1->actions().front()->setEnabled(ontwerp);
    Merge1->setEnabled(ontwerp);
    BitBtn8->setVisible(ontwerp);
    BitBtn2->setVisible(!ontwerp);
    Image1Actie->setVisible(!ontwerp);
    BitBtn9->setVisible(true);
    BitBtn9->setEnabled(true);
}

QTreeWidget* Tenqmaakform::actieveview() const
{
    switch (actieveboom) {
    case 2: return TreeView2;
    case 3: return TreeView3;
    default: return TreeView1;
    }
}

// Gives the tree that holds the pages of huidigeenquete, which is the one leesboom must read. For
// 3 this is TreeView2, because TreeView3 shows the other survey and reading that back would
// replace the user's own pages.
QTreeWidget* Tenqmaakform::enqueteview() const
{
    return actieveboom == 1 ? TreeView1 : TreeView2;
}

// Writes the shown page back into its tree item, not yet into the survey. Callers run it before
// the selection, the tree or the survey changes, while huidigeknoop still points to a live item;
// without a current page it does nothing.
void Tenqmaakform::bewaarvraag()
{
    if (!huidigeknoop || !huidigeenquete)
        return;
    fontindex = acties->fontBox() ? acties->fontBox()->currentIndex() : 0;
    fontgrootteindex = acties->sizeBox() ? acties->sizeBox()->currentIndex() : 0;
    tquestion& v = huidigeknoop->vraag();
    // Only an edited page is written again: a page this layer cannot read keeps its bytes,
    // and a released page keeps what the build wrote into it.
    if (editor->document()->isModified()) {
        huidigeenquete->gewijzigd = true;
        v.inhoud.bytes = editor->rtf();
    }
    if (!huidigeenquete->gegevens) {
        v.heeftvragen = false;
        v.vereist = false;
    }
    v.reserve = 0;
    v.paginakleur = paginakleur_;
    v.tweedenaam.clear();
    // The item's text may have been edited in place, so it wins over the title stored in the node.
    v.titel = huidigeknoop->text(0);
    // With the flag cleared, a second call in a row neither converts the text again nor raises
    // gewijzigd.
    editor->document()->setModified(false);
}

// Loads the active view's current page into the editor and makes it huidigeknoop. It does not save
// the page shown before, so bewaarvraag has to run first. With bezig set or no page selected, the
// editor keeps what it has.
void Tenqmaakform::toonvraag()
{
    if (bezig)
        return;
    auto* item = dynamic_cast<tquestionitem*>(actieveview()->currentItem());
    if (!item)
        return;
    huidigeknoop = item;
    const tquestion& v = item->vraag();
    bool gelezen = true;
    if (v.inhoud.leeg())
        leegmaken();
    else
        gelezen = editor->loadRtf(v.inhoud.bytes);
    // Told once per survey and not for each such page; opening or starting another survey resets
    // vreemdgemeld_.
    if (!gelezen && !vreemdgemeld_) {
        vreemdgemeld_ = true;
        melding(QStringLiteral("The page \"%1\" was made by another program and cannot be shown here. "
                               "It is kept as it is unless you type in it.")
                    .arg(item->text(0)),
                QString(), mtInformation, mbOK);
    }
    hooks_->vernieuw();
    // Loading can mark the document as modified. Left set, the flag would make bewaarvraag
    // overwrite a page nobody edited, including one that could not be read.
    editor->document()->setModified(false);
    // The stored value is kept beside the palette colour, so that bewaarvraag can write it back
    // without converting from QColor.
    paginakleur_ = v.paginakleur;
    QPalette pal = editor->palette();
    pal.setColor(QPalette::Base, tcolorToQColor(v.paginakleur));
    editor->setPalette(pal);
}

// soort 0 asks for a new item and another value for a sub item of the selected page; with nothing
// selected, soort falls back to 0. When the name question is refused, no page is made.
void Tenqmaakform::maakvraag(int soort)
{
    QTreeWidget* t = actieveboom == 1 ? TreeView1 : TreeView2;
    QTreeWidgetItem* s = t->currentItem();
    QString kop = QStringLiteral("New item");
    if (soort != 0 && s) {
        const auto* si = dynamic_cast<tquestionitem*>(s);
        kop = QStringLiteral("New sub item ") + (si ? si->vraag().tweedenaam : QString());
    } else {
        soort = 0;
    }
    QString naam;
    if (!invoervraag(kop, QStringLiteral("Give name name"), naam))
        return;
    bewaarvraag();
    bezig = true;
    nieuwepagina(*t, soort, naam);
    bezig = false;
    toonvraag();
    zetcurrentfont();
}

void Tenqmaakform::SpeedButton2Click(int soort)
{
    bewaarvraag();
    maakvraag(soort);
    if (huidigeenquete)
        huidigeenquete->gewijzigd = true;
}

namespace {
// Shared frame of the four move buttons: saves the page, lets doe move the item while bezig is
// set, and marks the survey changed only when doe reports a change. In copy mode it works on
// TreeView2, even if TreeView3 was selected last.
template <class F> void verplaatsing(Tenqmaakform& f, F&& doe)
{
    f.bewaarvraag();
    f.bezig = true;
    const bool veranderd = doe(f.actieveboom == 1 ? *f.TreeView1 : *f.TreeView2);
    f.bezig = false;
    if (veranderd && huidigeenquete)
        huidigeenquete->gewijzigd = true;
}
} // namespace

void Tenqmaakform::SpeedButton3Click()
{
    verplaatsing(*this, paginaomhoog);
}
void Tenqmaakform::SpeedButton4Click()
{
    verplaatsing(*this, paginaomlaag);
}
void Tenqmaakform::SpeedButton7Click()
{
    verplaatsing(*this, paginanaarlinks);
}
void Tenqmaakform::SpeedButton6Click()
{
    verplaatsing(*this, paginanaarrechts);
}

void Tenqmaakform::SpeedButton5Click()
{
    bewaarvraag();
    bezig = true;
    QTreeWidget* t = actieveview();
    if (t->currentItem() &&
        melding(QStringLiteral("Delete item"), QStringLiteral(" "), mtConfirmation, mbYesNo) == mrYes) {
        // The item is about to be removed, so the pointer to it goes first; afterwards it is taken
        // from the page the tree then has as current.
        huidigeknoop = nullptr;
        paginaverwijder(*t);
        if (huidigeenquete)
            huidigeenquete->gewijzigd = true;
    }
    huidigeknoop = dynamic_cast<tquestionitem*>(t->currentItem());
    bezig = false;
    // With no page left toonvraag returns early, so the editor has to be emptied here or the
    // deleted page would stay visible.
    if (!huidigeknoop)
        leegmaken();
    toonvraag();
}

void Tenqmaakform::Edit1Click()
{
    if (QTreeWidgetItem* i = TreeView1->currentItem()) {
        // A QTreeWidgetItem is not editable by default, and editing in place needs the flag. The
        // new text reaches the node later, through bewaarvraag or leesboom.
        i->setFlags(i->flags() | Qt::ItemIsEditable);
        TreeView1->editItem(i, 0);
    }
}

// Reports a failure to the user itself, so callers only need to test for null.
std::unique_ptr<tenquete> Tenqmaakform::leespoll(QString& naam)
{
    auto e = tenquete::leesbestand(naam);
    if (!e)
        melding(tenquete::onleesbaarmelding(naam), QString(), mtError, mbOK);
    return e;
}

// Tells whether the open survey may be left. Without a survey or without changes the answer is
// true at once. No also gives true, without saving; Cancel gives false, and the caller must then
// stop.
bool Tenqmaakform::magopgeven()
{
    if (!huidigeenquete || !huidigeenquete->gewijzigd)
        return true;
    leesboom(*huidigeenquete, *enqueteview());
    const QString vraag = huidigeenquete->gegevens ? QStringLiteral("Survey has changed\rSave results? ")
                                                   : QStringLiteral("Design of survey has changed\rSave design?");
    switch (melding(vraag, QString(), mtWarning, mbYesNoCancel)) {
    // Choosing Yes is not enough: when Save As is cancelled the survey still counts as changed, so
    // the result is false and the survey stays open.
    case mrYes: Save1Click(); return !huidigeenquete->gewijzigd;
    case mrNo: return true;
    default: return false;
    }
}

// Call this before huidigeenquete is replaced: SpeedButton8Click reads TreeView2 back into the
// survey that is then current, so a late call would put the old pages into the new survey.
void Tenqmaakform::verlaatkopieermodus()
{
    if (Notebook1->currentIndex() != 1)
        return;
    SpeedButton8Click();
}

void Tenqmaakform::New1Click()
{
    // Comes before the question, because it is what raises gewijzigd for a page still being typed
    // in; without it magopgeven could let that text go unasked.
    bewaarvraag();
    if (!magopgeven())
        return;
    verlaatkopieermodus();
    // Raised only now, since leaving copy mode ends with bezig lowered.
    bezig = true;
    huidigeknoop = nullptr;
    TreeView1->clear();
    huidigeenquete = std::make_unique<tenquete>();
    vreemdgemeld_ = false;
    setWindowTitle(QStringLiteral("Design a survey"));
    vulboom(*huidigeenquete, *TreeView1);
    TreeView1->expandAll();
    if (TreeView1->topLevelItemCount() > 0)
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    // A new survey starts with a list as wide as the right edge of the last tree button plus 5: a
    // button at x 150 that is 24 wide gives 179. Without such a widget the width stays as it was.
    QWidget* laatste = ToolBar6->widgetForAction(boomknoppen.back());
    huidigeenquete->panelbreedte = laatste ? laatste->x() + laatste->width() + 5 : huidigeenquete->panelbreedte;
    zetpaneel();
    CheckBox1->setChecked(huidigeenquete->datumvariabele);
    bezig = false;
    zetbuttons();
    toonvraag();
}

// With a bar of 180 and names of 210, nodig is 214, and a saved width of 250 is kept; in a window
// 1000 wide the split is 250 and 750. Names of 400 would need 404 and are held at 300. The editor
// side is asked for at least 100, however narrow the window.
void Tenqmaakform::zetpaneel()
{
    // The list keeps that room while the window shrinks; names wider than the widest list a
    // survey saves (300) scroll.
    const int nodig = std::min(std::max(ToolBar6->sizeHint().width(), boombreedte(*TreeView1)) + 4, 300);
    Panel3->setMinimumWidth(nodig);
    const int breed = std::max(huidigeenquete->panelbreedte, nodig);
    Splitter1->setSizes({breed, qMax(100, width() - breed)});
}

void Tenqmaakform::Load1Click()
{
    bewaarvraag();
    QString naam = huidigeenquete ? huidigeenquete->bestandsnaam : QString();
    if (!openbestandsdialoog(naam, pollext, pollfilter))
        return;
    if (!magopgeven())
        return;
    // The new file is read before the old survey is torn down, so an unreadable file leaves the
    // current one open.
    auto e = leespoll(naam);
    if (!e)
        return;
    verlaatkopieermodus();
    bezig = true;
    huidigeknoop = nullptr;
    TreeView1->clear();
    huidigeenquete = std::move(e);
    vreemdgemeld_ = false;
    vulboom(*huidigeenquete, *TreeView1);
    TreeView1->expandAll();
    TreeView1->setFont(huidigeenquete->boomfont.font());
    setWindowTitle(QStringLiteral("Design a survey  ") + naam);
    zetpaneel();
    CheckBox1->setChecked(huidigeenquete->datumvariabele);
    zetbuttons();
    if (TreeView1->topLevelItemCount() > 0)
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    bezig = false;
    toonvraag();
}

// Used from the start panel, which prepareform shows only while no survey is open, so there is no
// question about unsaved changes.
void Tenqmaakform::openenButtonClick()
{
    QString naam;
    if (!openbestandsdialoog(naam, pollext, pollfilter))
        return;
    auto e = leespoll(naam);
    if (!e)
        return;
    huidigeenquete = std::move(e);
    vreemdgemeld_ = false;
    prepareform();
    setWindowTitle(QStringLiteral("Design a survey  ") + naam);
}

void Tenqmaakform::Button1Click()
{
    huidigeenquete = std::make_unique<tenquete>();
    vreemdgemeld_ = false;
    prepareform();
}

// The order is fixed: the editor into its item, the items into the survey, the survey to disk.
// Skipping a step would save older text. A survey without a file name goes through SaveAs1Click.
void Tenqmaakform::Save1Click()
{
    if (!huidigeenquete)
        return;
    bewaarvraag();
    if (huidigeenquete->bestandsnaam.isEmpty()) {
        SaveAs1Click();
        return;
    }
    leesboom(*huidigeenquete, *enqueteview());
    // The list's width is kept with the survey, up to 300: a list dragged to 420 is stored as 300.
    huidigeenquete->panelbreedte = qMin(Panel3->width(), 300);
    huidigeenquete->bewaar(huidigeenquete->bestandsnaam);
}

void Tenqmaakform::SaveAs1Click()
{
    if (!huidigeenquete)
        return;
    bewaarvraag();
    QString naam = huidigeenquete->bestandsnaam;
    if (!bewaarbestandsdialoog(naam, pollext, pollfilter, true))
        return;
    leesboom(*huidigeenquete, *enqueteview());
    if (huidigeenquete->bewaar(naam))
        setWindowTitle(QStringLiteral("Design a survey  ") + naam);
}

void Tenqmaakform::CheckBox1Click()
{
    if (huidigeenquete)
        huidigeenquete->datumvariabele = CheckBox1->isChecked();
}

// Runs a trial on the survey itself: maakenquete prepares it from the pages, the user fills it in,
// and the response data set is thrown away afterwards. A survey that already has such a data set
// is refused, since the reset at the end would delete its collected answers.
void Tenqmaakform::BitBtn8Click()
{
    if (!huidigeenquete || huidigeenquete->gegevens)
        return;
    bewaarvraag();
    leesboom(*huidigeenquete, *TreeView1);
    maakenquete(*huidigeenquete);
    if (proefvenster())
        proefvenster()(*this);
    else
        proefinvullen(*this);
    // The trial's answers go; the survey is designing again.
    huidigeenquete->gegevens.reset();
    zetpaneel();
    zetbuttons();
    toonvraag();
}

// Takes the survey back to design by dropping its response data set. The question comes only when
// there are respondents, and both No and Cancel keep everything.
void Tenqmaakform::BitBtn2Click()
{
    if (!huidigeenquete || !huidigeenquete->gegevens)
        return;
    if (huidigeenquete->gegevens->personen().Count() > 0 &&
        melding(QStringLiteral("Data from the completed survey will be removed.\r\nContinue? "), QString(),
                mtInformation, mbYesNoCancel) != mrYes)
        return;
    huidigeenquete->gegevens.reset();
    huidigeenquete->gewijzigd = true;
    zetbuttons();
}

void Tenqmaakform::BitBtn9Click()
{
    maakwebversie();
}

// Loads the RTF of a fresh RichTextEditor, made once on first use, so an empty page takes the same
// loading path as a stored one.
void Tenqmaakform::leegmaken()
{
    static const QByteArray leeg = RichTextEditor().rtf();
    editor->loadRtf(leeg);
}


// Puts each balloon at the control it explains, the second only while the lock is visible. Under a
// button of 80 by 24 the balloon's corner lands 40 to the right of and 24 below the button's own
// corner.
void Tenqmaakform::inforbuttonClick()
{
    auto toon = [](QLabel* b, const QPoint& globaal) {
        b->adjustSize();
        b->move(globaal);
        b->show();
    };
    toon(ballonnen[0], mapToGlobal(QPoint(50, 150)));
    if (Image1Actie->isVisible())
        toon(ballonnen[1], Image1->mapToGlobal(QPoint(Image1->width() / 2, Image1->height())));
    toon(ballonnen[2], BitBtn10->mapToGlobal(QPoint(BitBtn10->width() / 2, BitBtn10->height())));
    toon(ballonnen[3], TreeView1->mapToGlobal(QPoint(TreeView1->width() / 2, 20)));
}

void Tenqmaakform::infobuttonClick()
{
    toonhulp(506);
}

// No layout holds the start panel, so each resize centres it again: in a window of 1024 by 768 the
// panel of 320 by 220 goes to 352, 274.
void Tenqmaakform::FormResize()
{
    Panel5->move((width() - Panel5->width()) / 2, (height() - Panel5->height()) / 2);
}

void Tenqmaakform::resizeEvent(QResizeEvent* event)
{
    TshoweditForm::resizeEvent(event);
    FormResize();
}

bool Tenqmaakform::eventFilter(QObject* object, QEvent* event)
{
    if (antwoorditemfilter(object, event))
        return true;
    // Closing the content balloon closes them all.
    if (object == ballonnen[3] && event->type() == QEvent::MouseButtonPress) {
        for (QLabel* b : ballonnen)
            b->hide();
        return true;
    }
    return TshoweditForm::eventFilter(object, event);
}

bool Tenqmaakform::FormCloseQuery()
{
    bewaarvraag();
    return magopgeven();
}

void Tenqmaakform::reject()
{
    // Returning without the base call keeps the window open.
    if (!FormCloseQuery())
        return;
    // In copy mode the survey's pages live in TreeView2, so they are read back before the window
    // goes, also when magopgeven had nothing to ask.
    if (Notebook1->currentIndex() == 1 && huidigeenquete)
        leesboom(*huidigeenquete, *TreeView2);
    // Signals the trees may still send after this neither save nor load a page.
    bezig = true;
    huidigeknoop = nullptr;
    TshoweditForm::reject();
}

// Enters copy mode with the chosen survey in TreeView3 and the user's own in TreeView2; cancelling
// the file dialog leaves that mode. Choosing another file while copying keeps the pages copied so
// far, because the survey's view is read back before TreeView2 is filled again.
void Tenqmaakform::Merge1Click()
{
    QString naam;
    if (!openbestandsdialoog(naam, pollext, pollfilter)) {
        verlaatkopieermodus();
        return;
    }
    if (!huidigeenquete)
        return;
    bewaarvraag();
    leesboom(*huidigeenquete, *enqueteview());
    andereenquete.reset();
    auto andere = leespoll(naam);
    bezig = true;
    // The page in the editor then belongs to the tree cleared next, so the pointer is dropped and
    // the active view goes back to the user's own survey.
    if (actieveboom == 3) {
        huidigeknoop = nullptr;
        actieveboom = 2;
    }
    TreeView3->clear();
    if (!andere) {
        bezig = false;
        toonvraag();
        return;
    }
    andereenquete = std::move(andere);
    huidigeknoop = nullptr;
    vulboom(*huidigeenquete, *TreeView2);
    vulboom(*andereenquete, *TreeView3);
    TreeView2->expandAll();
    TreeView3->expandAll();
    if (TreeView2->topLevelItemCount() > 0)
        TreeView2->setCurrentItem(TreeView2->topLevelItem(0));
    Notebook1->setCurrentIndex(1);
    actieveboom = 2;
    bezig = false;
    toonvraag();
}

// Copies a branch from TreeView3 to the drop point. The source is not taken from the event but
// from huidigeknoop, so a drop is ignored unless the page last shown came from TreeView3. doel is
// null when the drop misses the items.
void Tenqmaakform::TreeView2DragDrop(const QPoint& punt)
{
    if (!huidigeknoop || huidigeknoop->treeWidget() != TreeView3)
        return;
    QTreeWidgetItem* doel = TreeView2->itemAt(punt);
    // Edits to the source page must be in its item before the branch is copied from it.
    bewaarvraag();
    bezig = true;
    QTreeWidgetItem* kies = kopieertak(*huidigeknoop, *TreeView2, doel);
    if (kies)
        TreeView2->setCurrentItem(kies);
    bezig = false;
    if (huidigeenquete)
        huidigeenquete->gewijzigd = true;
    if (kies) {
        actieveboom = 2;
        toonvraag();
        TreeView2->viewport()->update();
    }
}

// Ends copy mode: TreeView2 is read into the survey and TreeView1 is filled from that, so the
// copied pages appear in the normal view. The other survey is dropped, along with edits made to
// its pages here.
void Tenqmaakform::SpeedButton8Click()
{
    bewaarvraag();
    if (!huidigeenquete)
        return;
    leesboom(*huidigeenquete, *TreeView2);
    bezig = true;
    huidigeknoop = nullptr;
    TreeView2->clear();
    TreeView3->clear();
    vulboom(*huidigeenquete, *TreeView1);
    TreeView1->expandAll();
    if (TreeView1->topLevelItemCount() > 0)
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    Notebook1->setCurrentIndex(0);
    andereenquete.reset();
    actieveboom = 1;
    bezig = false;
    toonvraag();
}

// The survey's folder goes along as the base for the link; a survey without a file name passes an
// empty one.
void Tenqmaakform::editorJump(const QString& doel)
{
    const QString basis = huidigeenquete && !huidigeenquete->bestandsnaam.isEmpty()
                              ? QFileInfo(huidigeenquete->bestandsnaam).absolutePath()
                              : QString();
    openLink(doel, basis);
}

void Tenqmaakform::fileNameChanged()
{
    const QString naam = acties->fileName();
    const QString titel = naam.isEmpty() ? QStringLiteral("Untitled.rvf (*)") : QFileInfo(naam).fileName();
    runprinter().setDocName(titel);
    setWindowTitle(huidigeenquete ? QStringLiteral("Design  a survey  ") + huidigeenquete->bestandsnaam
                                  : QStringLiteral("Design  a survey"));
}

// Gives null for an action that is on none of the three bars, such as one found only in a menu, so
// callers must check.
QToolButton* Tenqmaakform::knopvoor(QAction* actie) const
{
    for (QToolBar* b : {ToolBar1, ToolBar2, ToolBar3})
        if (auto* k = qobject_cast<QToolButton*>(b->widgetForAction(actie)))
            return k;
    return nullptr;
}

// Keeps an action's button pressed while its colour picker is open and anchors the picker at the
// button's lower left corner. An action without a button gets neither.
void Tenqmaakform::bindkleurkiezers()
{
    connect(acties, &RichEditorActions::colorPickerShown, this, [this](QAction* a) {
        QToolButton* k = knopvoor(a);
        if (!k)
            return;
        k->setDown(true);
        // The document colour's picker opens where dialogs open; the others at their button.
        if (a != acties->action(QStringLiteral("Background Color...")))
            dialogen_->setColorAnchor(k->mapToGlobal(QPoint(0, k->height())));
    });
    connect(acties, &RichEditorActions::colorPickerHidden, this, [this](QAction* a) {
        if (QToolButton* k = knopvoor(a))
            k->setDown(false);
    });
}

void Tenqmaakform::bindprinten()
{
    auto herbind = [this](const char* caption, void (Tenqmaakform::*doe)()) {
        QAction* a = acties->action(QString::fromLatin1(caption));
        if (!a)
            return;
        // The layer's own handlers do not know the profile's print switch.
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        // Connected after the disconnect, which removes all handlers of the signal. Menu and tool
        // bar share the action, so both reach the new handler.
        connect(a, &QAction::triggered, this, doe);
    };
    herbind("Print...", &Tenqmaakform::printen);
    herbind("Print Preview", &Tenqmaakform::printpreview);
}

// A refusal by printentoegestaan ends it before the print dialog opens. The printer is held by
// reference, so the choices made in the dialog are the ones printRichDocument gets.
void Tenqmaakform::printen()
{
    if (!printentoegestaan())
        return;
    QPrinter& p = runprinter();
    QPrintDialog d(&p, this);
    if (d.exec() != QDialog::Accepted)
        return;
    printRichDocument(*editor->document(), p);
}

void Tenqmaakform::printpreview()
{
    QPrinter& p = runprinter();
    QPrintPreviewDialog dialoog(&p, this);
    const QTextDocument* doc = editor->document();
    connect(&dialoog, &QPrintPreviewDialog::paintRequested, &dialoog,
            [doc](QPrinter* pr) { printRichDocument(*doc, *pr); });
    for (QAction* a : dialoog.findChildren<QAction*>()) {
        if (a->text() != QLatin1String("Print"))
            continue;
        // Qt's own handler would print without asking printentoegestaan, so it is cut off and
        // replaced. The captures by reference hold because exec below returns only once the dialog
        // has closed.
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, &dialoog, [this, &dialoog, &p, doc] {
            if (!printentoegestaan())
                return;
            QPrintDialog d(&p, this);
            if (d.exec() != QDialog::Accepted)
                return;
            printRichDocument(*doc, p);
            // Closes the preview after printing; a refusal or a cancelled print dialog leaves it
            // open.
            dialoog.accept();
        });
    }
    dialoog.exec();
}

} // namespace pm
