/*
 * Lets persons fill in a survey, one after another, from a start page that shows how many have
 * done so. startvragen puts the survey's pages in the tree, PREPAREFORM chooses the visible page
 * and buttons from the current state, and nieuwButtonClick begins a session with a new person in
 * huidigpersoon. Moving through the tree first stores the answers on display with bewaarpagina and
 * then loads the next page with toonpagina; LMDShapeButton3Click finally adds the person to the
 * data. huidigevraag points into a tree item, so it must be cleared before the tree is emptied.
 * bezig_ silences the tree's change signal while code rearranges it.
 */
#include "survey/gui/toonenquete.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/format.h"
#include "core/help.h"
#include "core/linkopener.h"
#include "core/setup.h"
#include "core/taal.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "platform/tcolor.h"
#include "survey/enqvars.h"
#include "survey/gui/antwoordoverdracht.h"
#include "survey/gui/enqboom.h"
#include "survey/gui/paginaboom.h"
#include "survey/gui/enqmaak.h"
#include "survey/gui/enqregistry.h"
#include "survey/gui/enqwebfile.h"
#include "survey/maakenquete.h"
#include "survey/vraagtabel/gui/vraagtabelhooks.h"

namespace pm {

namespace {

// The text style "Normal" of the pages, as the designer writes them.
QFont paginafont()
{
    return QFont(QStringLiteral("Arial"), 12);
}

const QString pollfilter = QStringLiteral("*.poll|*.poll");
const QString pollext = QStringLiteral("poll");

// Program-wide: a link followed twice in quick succession (a double click) opens once.
qint64& laatstelink()
{
    // A negative value means that no link has been followed yet.
    static qint64 t = -1;
    return t;
}

// The four node pictures: complete, incomplete, to do, nothing to answer.
QIcon knoopbeeld(int index)
{
    // The index comes from TreeView1GetImageIndex and must lie from 0 to 3, as it is not checked
    // here.
    static const QColor kleuren[4] = {QColor(40, 160, 60), QColor(210, 50, 40), QColor(240, 170, 30),
                                      QColor(170, 170, 170)};
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(kleuren[index].darker(140), 1));
    g.setBrush(kleuren[index]);
    g.drawEllipse(QRectF(2, 2, 12, 12));
    g.setPen(QPen(Qt::white, 2));
    // Complete gets a tick and incomplete a cross; the other two remain plain discs and differ by
    // colour alone.
    if (index == 0) {
        g.drawLine(QPointF(5, 8), QPointF(7, 11));
        g.drawLine(QPointF(7, 11), QPointF(11, 5));
    } else if (index == 1) {
        g.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        g.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    }
    return QIcon(p);
}

void kleur(QWidget* w, TColor c)
{
    // Setting both roles lets one function colour panels, which paint Window, and push buttons,
    // which use Button. A plain QWidget paints its own background only with autoFillBackground on.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, tcolorToQColor(c));
    pal.setColor(QPalette::Button, tcolorToQColor(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QPushButton* knop(const QString& tekst, QWidget* ouder)
{
    auto* b = new QPushButton(tekst, ouder);
    b->setMinimumHeight(30);
    return b;
}

} // namespace

Ttoonenqueteform::Ttoonenqueteform(QWidget* parent) : TshoweditForm(parent)
{
    FormCreate();
}

Ttoonenqueteform::~Ttoonenqueteform()
{
    // The viewer keeps a raw pointer to hooks_. Members are destroyed before the base class
    // deletes the child widgets, so without this the viewer would briefly outlive its hooks.
    if (opdracht)
        opdracht->setCellHooks(nullptr);
}

void Ttoonenqueteform::FormCreate()
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    setWindowState(windowState() | Qt::WindowMaximized);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);

    MainMenu1 = new QMenuBar(this);
    hoofd->setMenuBar(MainMenu1);
    Bestand1 = MainMenu1->addMenu(QStringLiteral("File"));
    Openen1 = Bestand1->addAction(QStringLiteral("Open"), this, &Ttoonenqueteform::Openen1Click);
    Bewaar1 = Bestand1->addAction(QStringLiteral("Save"), this, &Ttoonenqueteform::Bewaar1Click);
    Bewaarals1 = Bestand1->addAction(QStringLiteral("Save as"), this, &Ttoonenqueteform::Bewaarals1Click);
    Afsluiten1 = Bestand1->addAction(QStringLiteral("Close"), this, [this] { close(); });
    Help1 = MainMenu1->addMenu(QStringLiteral("Help"));
    Info1 = Help1->addAction(QStringLiteral("Info"));
    Help2 = Help1->addAction(QStringLiteral("Help"), this, &Ttoonenqueteform::Help2Click);

    Notebook1 = new QStackedWidget(this);
    hoofd->addWidget(Notebook1);

    // Page 0 "Default": the questionnaire.
    auto* vragen = new QWidget;
    vragen->setObjectName(QStringLiteral("Default"));
    auto* vl = new QVBoxLayout(vragen);
    vl->setContentsMargins(4, 4, 4, 4);
    Splitter1 = new QSplitter(Qt::Horizontal, vragen);
    vl->addWidget(Splitter1);
    GroupBox1 = new QGroupBox(QStringLiteral("Content"));
    auto* gl = new QVBoxLayout(GroupBox1);
    TreeView1 = new QTreeWidget(GroupBox1);
    TreeView1->setHeaderHidden(true);
    gl->addWidget(TreeView1);
    Splitter1->addWidget(GroupBox1);
    GroupBox3 = new QGroupBox;
    auto* pl = new QVBoxLayout(GroupBox3);
    opdracht = new RichTextViewer(GroupBox3, enqueteregistry());
    opdracht->document()->setDefaultFont(paginafont());
    // The form owns the hooks and the viewer only borrows them; the destructor ends the loan.
    hooks_ = std::make_unique<tvraagtabelhooks>(opdracht);
    opdracht->setCellHooks(hooks_.get());
    pl->addWidget(opdracht, 1);
    Panel1 = new QWidget(GroupBox3);
    auto* knoppen = new QHBoxLayout(Panel1);
    LMDShapeButton2 = knop(QStringLiteral("Previous"), Panel1);
    LMDShapeButton4 = knop(QStringLiteral("Cancel"), Panel1);
    Panel2 = new QWidget(Panel1);
    auto* p2 = new QHBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    LMDShapeButton1 = knop(QStringLiteral("Next"), Panel2);
    LMDShapeButton3 = knop(QStringLiteral("Done"), Panel2);
    {
        QPalette pal = LMDShapeButton3->palette();
        pal.setColor(QPalette::Button, QColor(60, 180, 75));
        LMDShapeButton3->setPalette(pal);
    }
    p2->addWidget(LMDShapeButton1);
    p2->addWidget(LMDShapeButton3);
    editorbutton = new QToolButton(Panel1);
    editorbutton->setText(QStringLiteral("Lesson"));
    knoppen->addWidget(LMDShapeButton2);
    knoppen->addWidget(LMDShapeButton4);
    knoppen->addStretch(1);
    knoppen->addWidget(Panel2);
    knoppen->addStretch(1);
    knoppen->addWidget(editorbutton);
    pl->addWidget(Panel1);
    Splitter1->addWidget(GroupBox3);
    // Extra width goes to the page on the right, while the contents list keeps its size.
    Splitter1->setStretchFactor(1, 1);
    Notebook1->addWidget(vragen);

    // Page 1 "test": the start page.
    auto* startpagina = new QWidget;
    startpagina->setObjectName(QStringLiteral("test"));
    auto* sl = new QVBoxLayout(startpagina);
    Panel11 = new QWidget(startpagina);
    Panel11->setMinimumHeight(320);
    // The widgets on this panel have fixed positions and no layout, so eventFilter centres them
    // again when the panel changes size.
    Panel11->installEventFilter(this);
    Panel6 = new QLabel(Panel11);
    {
        QFont f(QStringLiteral("Arial"), 20, QFont::Bold);
        Panel6->setFont(f);
        Panel6->setAlignment(Qt::AlignCenter);
        // The x of 0, here and below, is provisional: FormResize replaces it and keeps the y,
        // width and height given here.
        Panel6->setGeometry(0, 20, 500, 50);
    }
    LMDShapeButton6 = new QPushButton(QStringLiteral("Select an existing survey"), Panel11);
    LMDShapeButton6->setGeometry(0, 100, 220, 36);
    Panel9 = new QLabel(Panel11);
    Panel9->setAlignment(Qt::AlignCenter);
    Panel9->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    Panel9->setGeometry(0, 90, 400, 24);
    Label2 = new QLabel(Panel11);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(QFont(QStringLiteral("Arial"), 10));
    Label2->setGeometry(0, 125, 400, 22);
    LMDShapeButton5 = new QPushButton(QStringLiteral("Complete by next person"), Panel11);
    LMDShapeButton5->setGeometry(0, 170, 220, 50);
    LMDShapeButton7 = new QPushButton(QStringLiteral("Close"), Panel11);
    LMDShapeButton7->setGeometry(0, 250, 120, 30);
    sl->addWidget(Panel11, 1);
    GroupBox2 = new QGroupBox(QStringLiteral("DATA"), startpagina);
    auto* dl = new QHBoxLayout(GroupBox2);
    BitBtn4 = knop(QStringLiteral("Save"), GroupBox2);
    nieuwButton = knop(QStringLiteral("View data"), GroupBox2);
    BitBtn2 = knop(QStringLiteral("Delete data"), GroupBox2);
    BitBtn5 = knop(QStringLiteral("Save data in Excel"), GroupBox2);
    BitBtn1 = knop(QStringLiteral("Save data for Quorvel"), GroupBox2);
    BitBtn3 = knop(QStringLiteral("Save data\r\nas TXT-file"), GroupBox2);
    BitBtn6 = knop(QStringLiteral("Merge"), GroupBox2);
    for (QPushButton* b : {BitBtn4, nieuwButton, BitBtn2, BitBtn5, BitBtn1, BitBtn3, BitBtn6})
        dl->addWidget(b);
    sl->addWidget(GroupBox2);
    Notebook1->addWidget(startpagina);

    connect(LMDShapeButton1, &QPushButton::clicked, this, &Ttoonenqueteform::LMDShapeButton1Click);
    connect(LMDShapeButton2, &QPushButton::clicked, this, &Ttoonenqueteform::LMDShapeButton2Click);
    connect(LMDShapeButton3, &QPushButton::clicked, this, &Ttoonenqueteform::LMDShapeButton3Click);
    connect(LMDShapeButton4, &QPushButton::clicked, this, &Ttoonenqueteform::LMDShapeButton4Click);
    connect(LMDShapeButton5, &QPushButton::clicked, this, &Ttoonenqueteform::nieuwButtonClick);
    connect(LMDShapeButton6, &QPushButton::clicked, this, &Ttoonenqueteform::Openen1Click);
    connect(LMDShapeButton7, &QPushButton::clicked, this, [this] { close(); });
    connect(BitBtn4, &QPushButton::clicked, this, &Ttoonenqueteform::BitBtn4Click);
    connect(nieuwButton, &QPushButton::clicked, this, &Ttoonenqueteform::oonresultaten1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Ttoonenqueteform::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Ttoonenqueteform::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Ttoonenqueteform::BitBtn3Click);
    connect(BitBtn5, &QPushButton::clicked, this, &Ttoonenqueteform::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &Ttoonenqueteform::Koppelendata1Click);
    // This signal also fires when code changes the current item. kies relies on that to load a
    // page; places that do not want it set bezig_ first.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* nu, QTreeWidgetItem*) { TreeView1Change(nu); });
    connect(opdracht, &RichTextViewer::linkActivated, this, &Ttoonenqueteform::opdrachtJump);
    // The index follows the order of addWidget: 0 is the questionnaire and 1 the start page.
    // PREPAREFORM uses the same numbers.
    Notebook1->setCurrentIndex(1);
}

void Ttoonenqueteform::start()
{
    koppeleditorknoppen(editorbutton);
}

void Ttoonenqueteform::startvragen()
{
    if (!huidigeenquete || !huidigeenquete->gegevens)
        return;
    tenquete& e = *huidigeenquete;
    TreeView1->setFont(e.boomfont.font());
    // While the tree is refilled, paginasklaar keeps bewaarpagina from reading the viewer, bezig_
    // keeps TreeView1Change quiet, and the pointer into the old items is dropped.
    paginasklaar = false;
    bezig_ = true;
    huidigevraag = nullptr;
    vulboom(e, *TreeView1);
    TreeView1->expandAll();
    e.herstelvlaggen();
    // Never narrower than the page names and their state icons need, also while the window
    // shrinks; names wider than the widest list a survey saves (300) scroll.
    const QMargins rand = GroupBox1->contentsMargins() + GroupBox1->layout()->contentsMargins();
    // For example, 180 for the tree and 10 on either side make 200, which wins over a saved width
    // of 150. A need of 400 is cut to 300.
    const int nodig = std::min(boombreedte(*TreeView1, true) + rand.left() + rand.right(), 300);
    GroupBox1->setMinimumWidth(nodig);
    const int breed = std::max(e.panelbreedte, nodig);
    // The page part gets what is left, but at least 100: a window of 1000 with a list of 200 gives
    // 800.
    Splitter1->setSizes({breed, qMax(100, width() - breed)});
    for (QWidget* w : {Panel1, Panel2, static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(LMDShapeButton1),
                       static_cast<QWidget*>(LMDShapeButton2)})
        kleur(w, e.randkleur);
    if (TreeView1->topLevelItemCount() > 0) {
        // The change signal is silenced here, so huidigevraag is set by hand and the page is
        // loaded once, by toonpagina at the end.
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
        huidigevraag = &static_cast<tquestionitem*>(TreeView1->topLevelItem(0))->vraag();
    }
    bezig_ = false;
    paginasklaar = true;
    toonpagina();
}

// Tells four states apart: no survey, a survey without a data set, a survey waiting for the next
// person, and a session in progress. Callers therefore set huidigeenquete and sessiebezig first
// and call this afterwards.
void Ttoonenqueteform::PREPAREFORM()
{
    tenquete* e = huidigeenquete.get();
    setWindowTitle(e ? QStringLiteral("Complete the survey  ") + e->bestandsnaam : QStringLiteral("Complete a survey"));
    if (webmodus)
        LMDShapeButton5->setText(QStringLiteral("Import web-based\r\ndata"));
    GroupBox2->setEnabled(e != nullptr);
    if (!e) {
        Notebook1->setCurrentIndex(1);
        Panel6->setText(QStringLiteral("Complete a survey"));
        Label2->hide();
        Panel9->hide();
        nieuwButton->setEnabled(false);
        LMDShapeButton5->setEnabled(false);
        LMDShapeButton6->show();
    } else if (!e->gegevens) {
        // The repeated call gets past this branch only because maakenqsetup has to leave gegevens
        // filled. The new data set makes the survey count as modified.
        maakenqsetup();
        e->gewijzigd = true;
        PREPAREFORM();
        return;
    } else if (!sessiebezig) {
        Notebook1->setCurrentIndex(1);
        Panel6->setText(QStringLiteral("Complete the survey"));
        LMDShapeButton5->setEnabled(true);
        Panel9->setText(QFileInfo(e->bestandsnaam).fileName());
        Panel9->show();
        Label2->show();
        LMDShapeButton6->hide();
        Bestand1->setEnabled(!proefmodus);
        BitBtn6->setEnabled(true);
        // The viewing and export buttons make sense only with at least one person, and the count
        // also picks the wording: none, one or several.
        const int n = e->gegevens->personen().Count();
        for (QPushButton* b : {nieuwButton, BitBtn1, BitBtn3, BitBtn5})
            b->setEnabled(n > 0);
        BitBtn4->setEnabled(e->gewijzigd);
        Label2->setText(n == 0   ? QStringLiteral("The survey is now completed by 0 people")
                        : n == 1 ? QStringLiteral("The survey has been completed by 1 person")
                                 : format(QStringLiteral("The survey is completed by %d persons"), {n}));
        FormResize();
    } else {
        // A survey of a single page needs neither the contents list nor the buttons to move
        // between pages.
        int knopen = 0;
        for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
            ++knopen;
        GroupBox1->setVisible(knopen > 1);
        LMDShapeButton1->setVisible(knopen > 1);
        LMDShapeButton2->setVisible(knopen > 1);
        Notebook1->setCurrentIndex(0);
        Bestand1->setEnabled(!proefmodus);
    }
}

void Ttoonenqueteform::maakenqsetup()
{
    if (!huidigeenquete)
        return;
    // This comes first because startvragen returns at once while there is no data set.
    maakenquete(*huidigeenquete);
    startvragen();
}

void Ttoonenqueteform::startnodes()
{
    // Resets the state of a page for a new person. paginavlag1 stands until toonpagina shows the
    // page, paginavlag4 records that bewaarpagina has read it at least once, and paginavlag2 holds
    // whether that last reading was complete.
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        tquestion& v = static_cast<tquestionitem*>(*it)->vraag();
        v.paginavlag1 = 1;
        v.paginavlag2 = 0;
        v.paginavlag4 = 0;
    }
    zetbeelden();
}

void Ttoonenqueteform::toonpagina()
{
    if (!huidigevraag)
        return;
    tquestion& v = *huidigevraag;
    GroupBox3->setTitle(v.tweedenaam);
    // A page the layer cannot read shows empty and has no answer items.
    // A text edit hands its document the widget's font when that changes, and the window's
    // Arial 8 reaches the viewer once its group is placed: the page text keeps the designer's size.
    opdracht->document()->setDefaultFont(paginafont());
    if (!opdracht->loadRtf(v.inhoud.bytes))
        opdracht->clear();
    // From here on the page counts as seen, which changes its picture from "not visited" to "to
    // do" until its answers are read.
    v.paginavlag1 = 0;
    // Without a person, as right after opening a survey, the page appears without answers. The
    // same call with the mode lezen takes them back in bewaarpagina.
    if (huidigpersoon && huidigeenquete && huidigeenquete->gegevens)
        myproctoon(*opdracht, *huidigeenquete->gegevens, *huidigpersoon, v.eerstevariabele, toverdrachtmodus::tonen);
    QPalette pal = opdracht->palette();
    // Base is the background a text widget paints behind its contents, so this gives the page its
    // own colour.
    pal.setColor(QPalette::Base, tcolorToQColor(v.paginakleur));
    opdracht->setPalette(pal);
    zetbeelden();
}

// Reads the answers in the viewer into the current person. Saving, opening and changing pages call
// it without looking at the state first; outside a session there is no person and it does nothing.
void Ttoonenqueteform::bewaarpagina()
{
    if (!huidigpersoon || !paginasklaar || !huidigevraag || !huidigeenquete || !huidigeenquete->gegevens)
        return;
    tquestion& v = *huidigevraag;
    // Set for an incomplete page too: that is how a page with missing answers gets the cross
    // instead of staying "to do".
    v.paginavlag4 = 1;
    paginavolledig =
        myproctoon(*opdracht, *huidigeenquete->gegevens, *huidigpersoon, v.eerstevariabele, toverdrachtmodus::lezen);
    v.paginavlag2 = paginavolledig ? 1 : 0;
    zetbeelden();
}

int Ttoonenqueteform::TreeView1GetImageIndex(const tquestion& v)
{
    // An unseen page is grey (3) if it has no questions and is not required, otherwise "to do"
    // (2). A page seen but not yet read is 2 as well. Once read, it is 0 when complete and 1 when
    // not.
    if (v.paginavlag1)
        return !v.heeftvragen && !v.vereist ? 3 : 2;
    if (!v.paginavlag4)
        return 2;
    return v.paginavlag2 ? 0 : 1;
}

void Ttoonenqueteform::zetbeelden()
{
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        (*it)->setIcon(0, knoopbeeld(TreeView1GetImageIndex(static_cast<tquestionitem*>(*it)->vraag())));
}

QTreeWidgetItem* Ttoonenqueteform::huidigitem() const
{
    return TreeView1->currentItem();
}

void Ttoonenqueteform::TreeView1Change(QTreeWidgetItem* item)
{
    if (bezig_)
        return;
    // The viewer still shows the old page and huidigevraag still points to it, so the answers must
    // be read before either changes.
    bewaarpagina();
    // The tree passes null when no item is current any more; toonpagina then leaves the viewer as
    // it is.
    huidigevraag = item ? &static_cast<tquestionitem*>(item)->vraag() : nullptr;
    toonpagina();
}

void Ttoonenqueteform::kies(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Setting the current item again sends no signal, so storing and showing are done here by
    // hand. This happens with Next on the last page.
    if (item == TreeView1->currentItem()) {
        bewaarpagina();
        toonpagina();
    } else {
        TreeView1->setCurrentItem(item);
    }
}

void Ttoonenqueteform::nieuwButtonClick()
{
    // With web answers nobody fills in pages here, so the same button starts the import.
    if (webmodus) {
        BitBtn7Click();
        return;
    }
    if (!huidigeenquete || !huidigeenquete->gegevens || TreeView1->topLevelItemCount() == 0)
        return;
    sessiebezig = true;
    // Going back to the first page is kept silent, so the page is loaded once, below, when the new
    // person and the cleared flags are in place.
    bezig_ = true;
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    huidigevraag = &static_cast<tquestionitem*>(TreeView1->topLevelItem(0))->vraag();
    bezig_ = false;
    // huidigpersoon holds the new person until Done passes it to the list; Cancel simply drops it.
    huidigpersoon = huidigeenquete->gegevens->personen().nieuwitem();
    huidigpersoon->geselecteerd = 1;
    PREPAREFORM();
    // This precedes toonpagina, which clears paginavlag1 of the first page; the other way round,
    // that page would count as unseen while on display.
    startnodes();
    toonpagina();
}

void Ttoonenqueteform::LMDShapeButton1Click()
{
    QTreeWidgetItem* i = huidigitem();
    if (!i)
        return;
    QTreeWidgetItem* volgende = nullptr;
    // Next walks through the tree from parent to children and then to the following branch:
    // A{B,C},D is visited as A, B, C, D.
    if (i->childCount() > 0) {
        volgende = i->child(0);
    } else {
        // A page without children looks for a following sibling, first its own and then that of
        // its ancestors. From C this goes up to A and finds D.
        for (QTreeWidgetItem* a = i; a && !volgende; a = a->parent()) {
            QTreeWidgetItem* ouder = a->parent();
            const int k = ouder ? ouder->indexOfChild(a) : TreeView1->indexOfTopLevelItem(a);
            const int n = ouder ? ouder->childCount() : TreeView1->topLevelItemCount();
            if (k + 1 < n)
                volgende = ouder ? ouder->child(k + 1) : TreeView1->topLevelItem(k + 1);
        }
    }
    // On the last page the current item is chosen again, which still stores its answers and
    // refreshes its picture.
    kies(volgende ? volgende : i);
}

void Ttoonenqueteform::LMDShapeButton2Click()
{
    QTreeWidgetItem* i = huidigitem();
    if (!i)
        return;
    QTreeWidgetItem* ouder = i->parent();
    const int k = ouder ? ouder->indexOfChild(i) : TreeView1->indexOfTopLevelItem(i);
    QTreeWidgetItem* vorige = nullptr;
    if (k > 0) {
        vorige = ouder ? ouder->child(k - 1) : TreeView1->topLevelItem(k - 1);
        // Previous is the reverse of Next, so it enters the preceding branch at its last
        // descendant: in A{B,C},D it goes from D to C, not to A.
        while (vorige->childCount() > 0)
            vorige = vorige->child(vorige->childCount() - 1);
    } else {
        vorige = ouder;
    }
    // On the very first page there is no predecessor and nothing happens.
    if (vorige)
        kies(vorige);
}

void Ttoonenqueteform::LMDShapeButton3Click()
{
    if (!huidigpersoon || !huidigeenquete || !huidigeenquete->gegevens)
        return;
    // The page on display has not been read yet, and the check of required pages below relies on
    // its flags.
    bewaarpagina();
    tsetup& g = *huidigeenquete->gegevens;
    // With datumvariabele on, the first variable receives today's date as text in the short format
    // of the system's locale. The count is tested because index 0 must exist.
    if (huidigeenquete->datumvariabele && g.variabelen().Count() > 0) {
        tgegrecord w;
        w.tekst = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        g.zetwaarde(g.variabelen()[0], *huidigpersoon, w);
    }
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        const tquestion& v = static_cast<tquestionitem*>(*it)->vraag();
        // A required page passes only if it has been read and found complete, so one that was
        // never opened stops the person too. Returning here keeps the session and the answers, and
        // filling in can go on.
        if (v.vereist && (!v.paginavlag4 || !v.paginavlag2)) {
            melding(QStringLiteral("Not all required items are filled"), QString(), mtWarning, mbOK);
            return;
        }
    }
    // The move leaves huidigpersoon empty, so later calls of bewaarpagina do nothing until the
    // next person starts.
    g.personen().Add(std::move(huidigpersoon));
    huidigeenquete->gewijzigd = true;
    sessiebezig = false;
    PREPAREFORM();
}

void Ttoonenqueteform::LMDShapeButton4Click()
{
    // A try ends by closing the window; in normal use Cancel drops the answers and returns to the
    // start page.
    if (proefmodus) {
        huidigpersoon.reset();
        sessiebezig = false;
        close();
        return;
    }
    sessiebezig = false;
    huidigpersoon.reset();
    PREPAREFORM();
}

void Ttoonenqueteform::Openen1Click()
{
    bewaarpagina();
    QString naam = huidigeenquete ? huidigeenquete->bestandsnaam : QString();
    if (!openbestandsdialoog(naam, pollext, pollfilter))
        return;
    if (huidigeenquete && huidigeenquete->gewijzigd) {
        switch (melding(QStringLiteral("Surveys has been made\rSave results? "), QString(), mtWarning, mbYesNoCancel)) {
        case mrYes:
            Bewaar1Click();
            // A survey still marked as modified counts as not saved, for instance after a
            // cancelled "Save as". Opening then stops, so the current survey is not replaced.
            if (huidigeenquete->gewijzigd)
                return;
            break;
        case mrNo: break;
        default: return;
        }
    }
    // The new survey is read before the old one is given up, so an unreadable file leaves the
    // current survey and session as they were.
    auto e = tenquete::leesbestand(naam);
    if (!e) {
        melding(tenquete::onleesbaarmelding(naam), QString(), mtError, mbOK);
        return;
    }
    // The order matters: the person goes before the survey whose data set it was made from, and
    // huidigevraag before the tree items it points into. Emptying the tree is kept silent, as its
    // signal would start storing a page.
    sessiebezig = false;
    huidigpersoon.reset();
    huidigevraag = nullptr;
    bezig_ = true;
    TreeView1->clear();
    bezig_ = false;
    huidigeenquete = std::move(e);
    startvragen();
    PREPAREFORM();
}

void Ttoonenqueteform::Bewaar1Click()
{
    if (!huidigeenquete)
        return;
    bewaarpagina();
    tenquete& e = *huidigeenquete;
    // A survey that never had a file gets its name from "Save as", which does the whole save
    // itself.
    if (e.bestandsnaam.isEmpty()) {
        Bewaarals1Click();
        return;
    }
    leesboom(e, *TreeView1);
    // Cut to 300, the same limit that startvragen puts on the width it asks for: a list of 340 is
    // saved as 300.
    e.panelbreedte = qMin(GroupBox1->width(), 300);
    if (!e.bewaar(e.bestandsnaam))
        return;
    const int n = e.gegevens ? e.gegevens->personen().Count() : 0;
    melding(n > 0 ? format(QStringLiteral("Survey %s is saved.\r%d persons has filled the survey"), {e.bestandsnaam, n})
                  : format(QStringLiteral("Survey %s is saved"), {e.bestandsnaam}),
            QString(), mtInformation, mbOK);
}

void Ttoonenqueteform::Bewaarals1Click()
{
    if (!huidigeenquete)
        return;
    bewaarpagina();
    tenquete& e = *huidigeenquete;
    QString naam = e.bestandsnaam;
    if (!bewaarbestandsdialoog(naam, pollext, pollfilter, true))
        return;
    leesboom(e, *TreeView1);
    // A QFont carries no colour, so the colour already in the survey is passed along.
    e.boomfont = tlettertype::vanfont(TreeView1->font(), e.boomfont.kleur());
    if (!e.bewaar(naam))
        return;
    setWindowTitle(QStringLiteral("Complete a survey and analyze survey  ") + naam);
    Panel9->setText(QFileInfo(naam).fileName());
}

void Ttoonenqueteform::BitBtn4Click()
{
    Bewaar1Click();
    // The button stays enabled when the survey is still marked as modified after the attempt.
    BitBtn4->setEnabled(huidigeenquete && huidigeenquete->gewijzigd);
}

void Ttoonenqueteform::BitBtn7Click()
{
    if (!huidigeenquete || !huidigeenquete->gegevens)
        return;
    // An accepted import may have changed the number of persons, and PREPAREFORM refreshes the
    // count and the buttons.
    if (importeerwebdata(*huidigeenquete, this))
        PREPAREFORM();
}

void Ttoonenqueteform::Help2Click()
{
    toonhulp(507);
}

void Ttoonenqueteform::opdrachtJump(const QString& doel)
{
    const qint64 nu = QDateTime::currentMSecsSinceEpoch();
    // An ignored click does not renew the time. Clicks at 0, 600 and 1200 ms open the link at 0
    // and at 1200, since the last is measured from the first.
    if (laatstelink() >= 0 && nu - laatstelink() < 1000)
        return;
    laatstelink() = nu;
    // The folder of the survey file goes along as the base for the link; a survey without a file
    // name gives an empty base.
    const QString basis = huidigeenquete && !huidigeenquete->bestandsnaam.isEmpty()
                              ? QFileInfo(huidigeenquete->bestandsnaam).absolutePath()
                              : QString();
    openLink(doel, basis);
}

bool Ttoonenqueteform::FormCloseQuery()
{
    // A try, or a survey without data or changes, closes without a question.
    if (proefmodus || !huidigeenquete || !huidigeenquete->gegevens || !huidigeenquete->gewijzigd)
        return true;
    switch (melding(QStringLiteral("Surveys has been made\rSave results? "), QString(), mtWarning, mbYesNoCancel)) {
    // Yes lets the window close only if saving cleared the modified mark. Cancelling the question,
    // or closing it another way, keeps the window open.
    case mrYes: Bewaar1Click(); return !huidigeenquete->gewijzigd;
    case mrNo: return true;
    default: return false;
    }
}

void Ttoonenqueteform::FormClose()
{
    huidigpersoon.reset();
    sessiebezig = false;
    // Answers given during a try do not stay: the data set is dropped. The width of the contents
    // list is kept.
    if (proefmodus && huidigeenquete) {
        huidigeenquete->gegevens.reset();
        huidigeenquete->panelbreedte = GroupBox1->width();
    }
}

// QDialog also comes here for Escape, so the question about saving precedes the cleanup. FormClose
// discards the current person and must not run when the user decides to stay.
void Ttoonenqueteform::reject()
{
    if (!FormCloseQuery())
        return;
    FormClose();
    TshoweditForm::reject();
}

void Ttoonenqueteform::FormResize()
{
    // Only x changes: on a panel of 1000 wide, a button of 220 goes to (1000 - 220) / 2 = 390.
    for (QWidget* w : {static_cast<QWidget*>(Panel6), static_cast<QWidget*>(Panel9), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(LMDShapeButton7), static_cast<QWidget*>(LMDShapeButton5),
                       static_cast<QWidget*>(LMDShapeButton6)})
        w->move((Panel11->width() - w->width()) / 2, w->y());
}

void Ttoonenqueteform::resizeEvent(QResizeEvent* event)
{
    TshoweditForm::resizeEvent(event);
    FormResize();
}

bool Ttoonenqueteform::eventFilter(QObject* object, QEvent* event)
{
    // The panel can change size without the window doing so, for example when the layout first
    // places it. The event is passed on to the base class, so the panel still handles it.
    if (object == Panel11 && event->type() == QEvent::Resize)
        FormResize();
    return TshoweditForm::eventFilter(object, event);
}

void proefinvullen(Tenqmaakform& ouder, const std::function<int(QDialog&)>& toon)
{
    Ttoonenqueteform venster(&ouder);
    venster.setWindowTitle(QStringLiteral("Try survey"));
    // Set before PREPAREFORM, which reads it to decide on the File menu; the closing code reads it
    // later to skip the question and drop the data.
    venster.proefmodus = true;
    venster.start();
    venster.startvragen();
    venster.PREPAREFORM();
    // PREPAREFORM sets this menu only when there is a survey with data, so it is switched off here
    // for the remaining case too.
    venster.Bestand1->setEnabled(false);
    venster.BitBtn4->hide();
    // toon must run the window to its end, since venster is destroyed on return. An empty function
    // falls back to exec.
    if (toon)
        toon(venster);
    else
        venster.exec();
}

} // namespace pm
