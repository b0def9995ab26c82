// The main window's start-up, its two item trees, and opening, saving and closing books.
#include <QCloseEvent>
#include <QComboBox>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>

#include "core/bestandsdialogen.h"
#include "core/linkopener.h"
#include "core/mynet.h"
#include "core/gui/modaal.h"
#include "core/taal.h"
#include "lessonbook/gui/form2.h"
#include "lessonbook/gui/rechtenform.h"
#include "lessonbook/gui/boomweergave.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/gui/startervlakken.h"
#include "lessonbook/padenini.h"
#include "lessonbook/programmamap.h"
#include "lessonbook/startregels.h"
#include "lessonbook/updates.h"
#include "platform/richtext/gui/richeditoractions.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/richtext/gui/richtextviewer.h"

namespace pm::lessonbook {

namespace {
// The two filters differ only in the case of the pattern: this one goes to the save dialog, the
// next to the open dialog.
const QString kFilter = QStringLiteral("Pathbinderbestand(*.pbd)|*.pbd");
const QString kOpenFilter = QStringLiteral("Pathbinderbestand(*.PBD)|*.PBD");

// afsluitenstarter asks this to decide whether an item keeps a text. One block without characters
// counts as empty; two blank paragraphs are two blocks and count as text.
bool editorleeg(const QTextDocument& d)
{
    return d.isEmpty() || (d.blockCount() == 1 && d.toPlainText().isEmpty());
}

// Walks the whole tree depth first, folded branches included, and hands each node to f by
// reference. The iterator stands on that node during the call, so f must not delete it.
template <typename F> void elknode(QTreeWidget& boom, F f)
{
    for (QTreeWidgetItemIterator it(&boom); *it; ++it)
        f(**it);
}
} // namespace

// Only stores the values. starteerstekeer reads them at the first show of the window, so a call
// after that opens nothing. An empty startmap makes the current folder the base for relative
// names.
void TstarterForm::zetopdrachtregel(const QStringList& argumenten, const QString& startmap)
{
    argumenten_ = argumenten;
    startmap_ = startmap;
}

// Replaces the book alone: the trees, getoond_ and getoond2_ stay as they are, where wordhuidig
// clears them too.
void TstarterForm::nieuwboek()
{
    planning_ = tstartplanning::create();
}

// ---- start-up

void TstarterForm::starteerstekeer()
{
    // The start runs once in the life of the window: read the settings, choose a book from the
    // program folder or the command line, then set the window up for the author or for the pupil.
    if (gestart)
        return;
    // Set before the work, so that a FormActivate arriving while the start is still busy finds it
    // done.
    gestart = true;
    leespadenini();
    editor->document()->setModified(false);
    auteursmodus_ = false;
    // The menu flag is read by leespadenini, which therefore has to come first.
    menuBar()->setVisible(paden.menu != 0);
    // The editor's document starts empty on the item-list colour (its actions are the editor's own).
    editor->clear();
    // The unmodified mark keeps afsluitenstarter from storing this emptiness as the text of an
    // item.
    editor->document()->setModified(false);

    if (argumenten_.isEmpty()) {
        const QDir map(programmamap());
        // Sorted by name, and the first one is opened: with start1.pbd and start2.pbd in the
        // folder it is start1.pbd.
        const QStringList gevonden =
            map.entryList({QStringLiteral("start*.pbd")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        // Without a start book the intro page comes up, while the empty book from FormCreate stays
        // current.
        if (gevonden.isEmpty()) {
            intro = Image4;
            Notebook5->setCurrentIndex(1);
        } else if (auto b = leesboek(map.filePath(gevonden.first()), false)) {
            wordhuidig(std::move(b));
        }
    } else {
        // Arguments are taken in order and every book that can be read replaces the one before:
        // after "a.pbd b.pbd" the current book is b.pbd. The author word may stand anywhere among
        // them.
        for (const QString& a : argumenten_) {
            if (paden.isauteurwoord(a)) {
                auteursmodus_ = true;
                continue;
            }
            QString adres = a;
            if (isnetadres(adres)) {
                if (!bestaatnetbestand(adres)) {
                    // Not silently: the pupil would be looking at another book without knowing why.
                    melding(QStringLiteral("The Coursefolio ") + adres + QStringLiteral(" cannot be reached"),
                            QString(), mtWarning, mbOK);
                    continue;
                }
                if (auto b = leesboek(adres, true))
                    wordhuidig(std::move(b));
                continue;
            }
            // Relative names count from the folder the program was started in. A name that is no
            // existing file is passed over without a message.
            const QString naam = volledigenaam(a, startmap_.isEmpty() ? QDir::currentPath() : startmap_);
            if (!QFileInfo(naam).isFile())
                continue;
            if (auto b = leesboek(naam, false))
                wordhuidig(std::move(b));
        }
    }

    // Author mode: the item tree is filled while the child lists are still complete, then the
    // lists are emptied, because from here on the nodes hold the order of the items.
    // lijstenuitboom writes that order back when it is needed.
    if (auteursmodus_) {
        vulboom(*TreeView1);
        leeglijsten(planning_->wortel);
        prepareform();
        afsluitenstarter();
        TabSet1->setCurrentIndex(0);
        // The author's work is saved from here (the design leaves no other way but the zip).
        Bewaar1->setVisible(true);
        Bewaarals1->setVisible(true);
        Beperkingen1->menuAction()->setVisible(true);
        return;
    }
    TabSet1->hide();
    // The page is switched before prepareform, which decides by this index whether to show the
    // author's or the pupil's view. It also makes afsluitenstarter below return at once.
    Notebook1->setCurrentIndex(1);
    vulboom(*TreeView1);
    // The pupil's tree is built from the nodes of TreeView1, so that tree must be filled first.
    bouwleerlingboom();
    leeglijsten(planning_->wortel);
    prepareform();
    Nieuw1->setVisible(false);
    afsluitenstarter();
    {
        // Unblocked, this tab change would run naartestomgeving and build the pupil's tree a
        // second time.
        const QSignalBlocker stil(TabSet1);
        TabSet1->setCurrentIndex(1);
    }
    for (Tsplitter* s : splitters)
        s->hide();
    for (QMenu* m : {Plekprogrammas1, Paden1, Vormgeving1, Controle1})
        m->menuAction()->setVisible(false);
    Positiebasis2->setVisible(false);
    Opties1->menuAction()->setVisible(true);
    Logboek2->setChecked(true);
}

// Brings the window in line with the current book: sizes and texts, then the chosen node, then the
// item in it. Both trees must already be filled as far as the visible page needs them.
void TstarterForm::prepareform()
{
    FormResize();
    prepform();
    // The first top node is the default and the remembered item wins when it is in the tree. With
    // an empty tree kies stays null and nothing is selected.
    QTreeWidgetItem* kies = TreeView1->topLevelItemCount() ? TreeView1->topLevelItem(0) : nullptr;
    if (planning_->onthouden)
        elknode(*TreeView1, [&](QTreeWidgetItem& n) {
            if (itemvan(&n) == planning_->onthouden)
                kies = &n;
        });
    {
        // A selection signal would run afsluitenstarter and write the controls, still filled from
        // before, into an item.
        const QSignalBlocker stil(TreeView1);
        TreeView1->setCurrentItem(kies);
    }
    paintagain();
    if (Notebook1->currentIndex() == 1) {
        if (!TreeView2->currentItem() && TreeView2->topLevelItemCount()) {
            const QSignalBlocker stil(TreeView2);
            TreeView2->setCurrentItem(TreeView2->topLevelItem(0));
        }
        toonstarter2();
    } else {
        toonstarter();
    }
}

// ---- trees

void TstarterForm::vulboom(QTreeWidget& boom)
{
    // maakboom works from the child lists, so a caller fills the tree before leeglijsten or after
    // lijstenuitboom. The blocker keeps the clearing and filling from looking like a choice by the
    // user.
    const QSignalBlocker stil(&boom);
    boom.setUpdatesEnabled(false);
    boom.clear();
    if (planning_->wortel)
        maakboom(*planning_->wortel, boom);
    hersteluitklap(*planning_, boom);
    boom.setUpdatesEnabled(true);
}

// Appends the item of the node to the children of item and does the same for the nodes below. Top
// nodes A (with B and C) and D give the root the children A, D and give A the children B, C. A
// node whose item the book does not own is left out with its whole branch.
void TstarterForm::createtree(tstarter* item, QTreeWidgetItem* node)
{
    tstarter* kind = itemvan(node);
    if (!item || !kind || !planning_->bezit(kind))
        return;
    kind->titel = node->text(0);
    item->kinderen.push_back(kind);
    for (int i = 0; i < node->childCount(); ++i)
        createtree(kind, node->child(i));
}

void TstarterForm::lijstenuitboom()
{
    // createtree only appends, so without this emptying every item would be listed twice.
    leeglijsten(planning_->wortel);
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i)
        createtree(planning_->wortel, TreeView1->topLevelItem(i));
}

// Copies the author's tree to the pupil's: nodes to lists, lists to TreeView2, lists emptied
// again. While the flag is set the selection handler of TreeView2 and toonstarter2 do nothing.
void TstarterForm::bouwleerlingboom()
{
    bouwleerlingboomvlag = true;
    TreeView2->setUpdatesEnabled(false);
    // The titles come from the nodes first, so that a renamed node is no stranger to its item.
    lijstenuitboom();
    // The folding travels through the book: taken from TreeView1 here, put on TreeView2 below.
    bewaaruitklap(*planning_, *TreeView1);
    vulboom(*TreeView2);
    leeglijsten(planning_->wortel);
    TreeView2->setUpdatesEnabled(true);
    {
        const QSignalBlocker stil(TreeView2);
        hersteluitklap(*planning_, *TreeView2);
    }
    bouwleerlingboomvlag = false;
}

// Null when nothing is chosen or when the item does not belong to the current book; callers test
// for it.
tstarter* TstarterForm::gekozenitem() const
{
    tstarter* s = itemvan(TreeView1->currentItem());
    return s && planning_->bezit(s) ? s : nullptr;
}

tstarter* TstarterForm::gekozenleerlingitem() const
{
    tstarter* s = itemvan(TreeView2->currentItem());
    return s && planning_->bezit(s) ? s : nullptr;
}

// Loads the chosen item into the author's controls. getoond_ remembers whose data they hold, so
// that afsluitenstarter can write them back after the selection has moved on.
void TstarterForm::toonstarter()
{
    tstarter* item = gekozenitem();
    getoond_ = item;
    if (!item)
        return;
    // Filling the controls sets off their signals; handlers that test vullen then know it is not
    // the user.
    vullen = true;
    // Kind 100 is shown as entry and page 13; afsluitenstarter turns 13 back into 100.
    const int pagina = item->soort == 100 ? 13 : item->soort;
    // Looked up by kind number, since entry index and kind part ways after entry 8. An unknown
    // kind gives index -1, and afsluitenstarter then leaves the kind of the item alone.
    ComboBox4->setCurrentIndex(ComboBox4->findData(pagina));
    if (pagina >= 0 && pagina < Notebook2->count())
        Notebook2->setCurrentIndex(pagina);
    GroupBox2->setVisible(pagina == 1 || pagina == 2 || pagina == 7 || pagina == 9);
    const std::int32_t waarden[] = {item->links, item->breedte, item->boven, item->hoogte};
    for (int i = 0; i < 4; ++i)
        LMDSpinEdits[i]->setValue(waarden[i]);
    LMDCheckBox1->setChecked(item->toonvenster != 0);
    toonkeuzes(*item);
    toonvelden(*item);
    // A text that is not readable shows as an empty editor. As the editor is marked unmodified
    // below, the stored text survives until the user types something.
    if (item->tekst && !item->tekst->leeg() && item->tekst->leesbaar())
        editor->loadRtf(item->tekst->inhoud);
    else
        editor->clear();
    editor->document()->setModified(false);
    vullen = false;
}

// Writes the author's controls back into the shown item. It does so only while the author page is
// in front, so it has to be called before a switch to the pupil page.
void TstarterForm::afsluitenstarter()
{
    if (Notebook1->currentIndex() != 0)
        return;
    // When the selection signal arrives, the current node is already the new one; getoond_ is
    // still the item being left.
    tstarter* item = getoond_ && planning_->bezit(getoond_) ? getoond_ : gekozenitem();
    if (!item)
        return;
    if (acties->fontBox())
        fontkeuze[0] = acties->fontBox()->currentIndex();
    if (acties->sizeBox())
        fontkeuze[1] = acties->sizeBox()->currentIndex();
    if (editor->document()->isModified()) {
        planning_->gewijzigd = 1;
        // An emptied editor removes the text object as well, so that heefttekst and tekst keep
        // telling the same.
        item->heefttekst = editorleeg(*editor->document()) ? 0 : 1;
        if (item->heefttekst) {
            item->tekst = std::make_unique<tRVF>();
            item->tekst->inhoud = editor->rtf();
            item->tekstisrtf = 0;
        } else {
            item->tekst.reset();
        }
        editor->document()->setModified(false);
    }
    if (ComboBox4->currentIndex() >= 0) {
        // Stored on every call without marking the book as changed; the handler of ComboBox4 does
        // that marking.
        const int k = ComboBox4->currentData().toInt();
        item->soort = k == 13 ? 100 : k;
    }
}

// Shows the pupil's chosen item with its own pane sizes: layout holds the width of PaintBox10, the
// width of Panel2 and the panel height, in that order. Without an item of this book the book's own
// widths are used.
void TstarterForm::toonstarter2()
{
    if (bouwleerlingboomvlag)
        return;
    vullen = true;
    QTreeWidgetItem* node = TreeView2->currentItem();
    getoond2_ = gekozenleerlingitem();
    if (node) {
        ruimteonderboom();
        if (tstarter* item = gekozenleerlingitem()) {
            Panel2->setFixedWidth(std::max(10, item->layout[1]));
            PaintBox10->setFixedWidth(std::max(0, item->layout[0]));
            planning_->tekstbreedte = item->layout[0];
            planning_->rechterbreedte = item->layout[1];
            planning_->paneelhoogte = item->layout[2];
            Label11->setText(node->text(0));
            Panel3->setVisible(item->heefttekst != 0);
            if (item->heefttekst && item->tekst && !item->tekst->leeg()) {
                Richedit5->loadRtf(item->tekst->inhoud);
                // The height of the text depends on where its lines break, so the width is set
                // before the size is asked.
                Richedit5->document()->setTextWidth(Richedit5->viewport()->width());
                const int label = Panel13->sizeHint().height();
                // With a caption of 30 and a text of 200 pixels the panel becomes 245 high. With
                // Panel10 at 600 and its labels at 40 and 20 the limit is 540: a text of 600 would
                // need 645 and gets 600 - 30 = 570.
                int hoogte = label + int(Richedit5->document()->size().height()) + 15;
                if (hoogte >= Panel10->height() - Label35->height() - Label36->height())
                    hoogte = Panel10->height() - label;
                planning_->paneelhoogte = hoogte;
                Panel3->setFixedHeight(std::max(label, hoogte));
            } else {
                Richedit5->clear();
            }
        } else {
            Panel2->setFixedWidth(std::max(10, planning_->rechterbreedte));
            PaintBox10->setFixedWidth(std::max(0, planning_->tekstbreedte));
        }
    }
    vullen = false;
    paintagain();
}

// Keeps the widths the user dragged for the item being left, in the item and in the book. It
// relies on getoond2_ for the same reason as afsluitenstarter does on getoond_.
void TstarterForm::afsluitenstarter2()
{
    tstarter* item = getoond2_;
    if (!item || !planning_->bezit(item))
        return;
    item->layout[0] = planning_->tekstbreedte = PaintBox10->width();
    item->layout[1] = planning_->rechterbreedte = Panel2->width();
    item->layout[2] = planning_->paneelhoogte;
}

void TstarterForm::naarmaakomgeving()
{
    afsluitenstarter2();
    Notebook1->setCurrentIndex(0);
    // Branches opened or closed in the pupil's tree come along to the author's tree.
    bewaaruitklap(*planning_, *TreeView2);
    {
        const QSignalBlocker stil(TreeView1);
        hersteluitklap(*planning_, *TreeView1);
    }
    Panel4->setFixedWidth(Panel10->width());
    toonstarter();
}

void TstarterForm::naartestomgeving()
{
    // Must precede the page switch, after which afsluitenstarter would store nothing.
    afsluitenstarter();
    Notebook1->setCurrentIndex(1);
    bouwleerlingboom();
    toonstarter2();
}

// ---- books

std::unique_ptr<tstartplanning> TstarterForm::leesboek(const QString& naam, bool adres)
{
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    std::unique_ptr<tstartplanning> b = adres ? tstartplanning::createuiturl(naam, uitkomst)
                                              : tstartplanning::createuitbestand(naam, uitkomst);
    // A refused (newer) file and a damaged one have had their message; saving a damaged book would
    // write the part that was read over the whole file, so neither becomes current.
    if (!b || uitkomst == tleesuitkomst::beschadigd)
        return nullptr;
    // Any other failed result, and a book without a root item, gets its message here.
    if (uitkomst != tleesuitkomst::gelezen || !b->wortel) {
        melding(QStringLiteral("The Coursefolio ") + naam + QStringLiteral(" cannot be opened"), QString(), mtError,
                mbOK);
        return nullptr;
    }
    return b;
}

// Takes ownership of the new book and frees the old one, unless the caller moved that out first.
// The trees are cleared and the shown items forgotten before that, as both point at items of the
// old book. The caller fills the trees again.
void TstarterForm::wordhuidig(std::unique_ptr<tstartplanning> boek)
{
    {
        const QSignalBlocker s1(TreeView1), s2(TreeView2);
        TreeView1->clear();
        TreeView2->clear();
    }
    getoond_ = getoond2_ = nullptr;
    planning_ = std::move(boek);
}

// Gathers everything that lives in the window before writing: the controls into the item, the
// nodes into the child lists, and the sizes and positions into the book where flags 8 and 1 ask
// for it. The lists are emptied again afterwards, whether the writing worked or not.
bool TstarterForm::planningbewaren()
{
    afsluitenstarter();
    lijstenuitboom();
    planning_->notities = tRVF();
    planning_->notitievlag = 0;
    tstartplanning& b = *planning_;
    if (b.beperkingen[8]) {
        b.kophoogte = PaintBox8->height();
        b.maat4 = PaintBox4->width();
        b.tekstbreedte = PaintBox10->width();
        b.rechterbreedte = Panel2->width();
        b.hoogte9 = PaintBox1->height();
        b.hoogte10 = PaintBox6->height();
        b.lijstbreedte = Panel10->width();
    }
    if (b.beperkingen[1])
        b.regelpositie = {Label18->pos(), Label19->pos(), Label20->pos()};
    b.notitiestonen = Logboek1->isChecked() ? 1 : 0;
    const bool gelukt = b.bewaar();
    // Once written to a file the book no longer counts as one from the web, so the next Save goes
    // straight to that file.
    if (gelukt)
        b.vanweb = 0;
    if (gelukt)
        vergeetupdate(b.bestandsnaam);
    leeglijsten(b.wortel);
    setWindowTitle(venstertitel());
    return gelukt;
}

bool TstarterForm::Bewaar1Click()
{
    // A new book has no file yet and a web book has an address for a name; both need a file chosen
    // first.
    if (planning_->bestandsnaam.isEmpty() || planning_->vanweb)
        return Bewaarals1Click();
    return planningbewaren();
}

bool TstarterForm::Bewaarals1Click()
{
    QString naam = planning_->vanweb ? urlbestandsnaam(planning_->bestandsnaam) : planning_->bestandsnaam;
    if (!bewaarbestandsdialoog(naam, QStringLiteral("pbd"), kFilter, true))
        return false;
    // bewaar takes no name, so the new one has to be in the book before writing. These copies put
    // the old name back when writing fails, and the caption with it.
    const QString vorignaam = planning_->naam, vorigbestand = planning_->bestandsnaam;
    planning_->naam = naam;
    planning_->bestandsnaam = volledigenaam(naam, startmap_.isEmpty() ? QDir::currentPath() : startmap_);
    if (planningbewaren())
        return true;
    planning_->naam = vorignaam;
    planning_->bestandsnaam = vorigbestand;
    setWindowTitle(venstertitel());
    return false;
}

// True when the current book may be left. In pupil mode nothing is asked.
bool TstarterForm::magsluiten()
{
    if (!auteursmodus_)
        return true;
    // Brings typing that is still in the editor into the book, so that gewijzigd is up to date.
    afsluitenstarter();
    if (!planning_->gewijzigd)
        return true;
    const QString naam = planning_->bestandsnaam.isEmpty() ? QStringLiteral("The new Coursefolio")
                                                           : QStringLiteral("The Coursefolio ") + planning_->naam;
    const int r = melding(naam + QStringLiteral(" has been changed. Do you want to save it?"), QString(),
                          mtConfirmation, mbYesNoCancel);
    // Yes lets the book go only when the save succeeded; a cancelled file dialog keeps it open.
    if (r == mrYes)
        return Bewaar1Click();
    return r == mrNo;
}

void TstarterForm::Nieuw1Click()
{
    if (!magsluiten())
        return;
    afsluitenstarter();
    Notebook5->setCurrentIndex(0);
    // This change runs naarmaakomgeving, which works on planning_, so it comes before the new book
    // takes over.
    if (TabSet1->currentIndex() != 0)
        TabSet1->setCurrentIndex(0);
    // A new book stands on its own: the books a sub-book came from go.
    ouders_.clear();
    wordhuidig(tstartplanning::create());
    TabSet1->setEnabled(true);
    Open1->setEnabled(true);
    vulboom(*TreeView1);
    leeglijsten(planning_->wortel);
    prepareform();
}

void TstarterForm::Open1Click()
{
    if (!magsluiten())
        return;
    afsluitenstarter();
    // The address of a web book is not offered as a file name.
    QString naam = planning_->vanweb ? QString() : planning_->bestandsnaam;
    if (!openbestandsdialoog(naam, QString(), kOpenFilter))
        return;
    // The new book is read first: the current one stays when it cannot be.
    std::unique_ptr<tstartplanning> b = leesboek(naam, false);
    if (!b)
        return;
    if (auteursmodus_ && TabSet1->currentIndex() != 0)
        TabSet1->setCurrentIndex(0);
    ouders_.clear();
    wordhuidig(std::move(b));
    Panel3->hide();
    Notebook5->setCurrentIndex(0);
    zoekprogrammas(*planning_);
    vulboom(*TreeView1);
    leeglijsten(planning_->wortel);
    Plek1->setEnabled(true);
    prepareform();
    if (TreeView1->topLevelItemCount()) {
        // The first item is chosen here over the remembered one that prepareform may have
        // selected, and is shown again below.
        const QSignalBlocker stil(TreeView1);
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    }
    if (auteursmodus_) {
        toonstarter();
    } else {
        // wordhuidig emptied the pupil's tree, so it is built anew before its first item can be
        // chosen.
        bouwleerlingboom();
        if (TreeView2->topLevelItemCount()) {
            const QSignalBlocker stil(TreeView2);
            TreeView2->setCurrentItem(TreeView2->topLevelItem(0));
        }
        if (Notebook1->currentIndex() == 1)
            toonstarter2();
    }
    paintagain();
}

// Puts the current book on the ouders_ stack and makes subboek current; terugnaarouder undoes
// this. subboek must not be null.
void TstarterForm::openalssubboek(std::unique_ptr<tstartplanning> subboek)
{
    afsluitenstarter();
    // Fills the child lists of the parent, from which vulboom rebuilds its tree on return.
    lijstenuitboom();
    // The plain pointer stays good after the move below: the book itself does not move, and
    // ouders_ owns it while the sub-book is open.
    subboek->ouderboek = planning_.get();
    ouders_.push_back(std::move(planning_));
    wordhuidig(std::move(subboek));
    Open1->setEnabled(false);
    if (auteursmodus_)
        TabSet1->setEnabled(false);
    if (auteursmodus_)
        Plek1->setEnabled(false);
    vulboom(*TreeView1);
    bouwleerlingboom();
    leeglijsten(planning_->wortel);
    prepareform();
}

// Returns to the book the sub-book came from; false when there is none. If A opened B and B opened
// C, the first call brings back B with Open still disabled, as B has a parent, and the second
// brings back A and enables it.
bool TstarterForm::terugnaarouder()
{
    if (ouders_.empty())
        return false;
    std::unique_ptr<tstartplanning> ouder = std::move(ouders_.back());
    ouders_.pop_back();
    wordhuidig(std::move(ouder));
    Open1->setEnabled(planning_->ouderboek == nullptr);
    if (auteursmodus_ && !planning_->ouderboek)
        TabSet1->setEnabled(true);
    if (auteursmodus_ && !planning_->ouderboek)
        Plek1->setEnabled(true);
    vulboom(*TreeView1);
    bouwleerlingboom();
    leeglijsten(planning_->wortel);
    prepareform();
    return true;
}

// Closing the window inside a sub-book goes one book back and keeps the window open.
void TstarterForm::FormCloseQuery(bool& sluiten)
{
    if (terugnaarouder()) {
        sluiten = false;
        return;
    }
    sluiten = magsluiten();
}

void TstarterForm::closeEvent(QCloseEvent* e)
{
    bool sluiten = true;
    FormCloseQuery(sluiten);
    if (sluiten)
        e->accept();
    else
        e->ignore();
}

// The base for relative links: the address itself for a web book, the folder for a file, nothing
// for a book not yet saved.
QString TstarterForm::linkbasis() const
{
    if (planning_->vanweb)
        return planning_->bestandsnaam;
    if (planning_->bestandsnaam.isEmpty())
        return QString();
    return mapvan(planning_->bestandsnaam);
}

void TstarterForm::volglink(const QString& doel)
{
    openLink(doel, linkbasis());
}

void TstarterForm::Plek1Click()
{
    afsluitenstarter();
    // Made at first use and kept for later calls; the window is its parent and deletes it.
    if (!Form2)
        Form2 = new TForm2(this);
    Form2->vul(*planning_);
    Form2->verwerkrechten(planning_->beperkingen);
    if (toonmodaal(*Form2) != QDialog::Accepted)
        return;
    // The book is changed only after OK; the sizes and the shown item are then renewed from it.
    Form2->neemover(*planning_);
    planning_->gewijzigd = 1;
    FormResize();
    prepareform();
}

void TstarterForm::Beperkingmogelijkheden1Click()
{
    Trechtenform f(this);
    f.prepareform(planning_->beperkingen);
    if (toonmodaal(f) != QDialog::Accepted)
        return;
    f.neemover(planning_->beperkingen);
    planning_->gewijzigd = 1;
    // Checked first, because prepform applies the rights only while this action is checked.
    Beperkingenactief1->setChecked(true);
    toonrechten();
}

void TstarterForm::Eindatum1Click()
{
    Teinddatumform f(this);
    f.DateTimePicker1->setDateTime(vandatumtijd(planning_->einddatum));
    if (toonmodaal(f) != QDialog::Accepted)
        return;
    planning_->einddatum = naardatumtijd(f.DateTimePicker1->dateTime());
    planning_->gewijzigd = 1;
}

} // namespace pm::lessonbook
