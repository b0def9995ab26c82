/*
 * Changes the page tree through its current item: adding, moving, deleting and copying pages. The
 * up and down commands look for a neighbour with buurvanlijn, work out an index under that
 * neighbour's parent, and leave the move itself to verplaats, as do the left and right commands.
 * That index must be the one that holds after the item has been taken out, which is why callers
 * subtract one when the item stood earlier under the same parent. A command that finds no valid
 * target returns false and leaves the tree alone.
 */
#include "survey/gui/paginaboom.h"

#include <algorithm>
#include <QStyle>
#include <QTreeWidget>

#include "survey/gui/enqboom.h"

namespace pm {

namespace {

// A top-level item has a null parent(). Using the invisible root instead lets index, insert and
// remove calls work the same at each level.
QTreeWidgetItem* ouderof(QTreeWidget& boom, QTreeWidgetItem* i)
{
    return i->parent() ? i->parent() : boom.invisibleRootItem();
}

// The next (or previous) sibling of i, or of the nearest ancestor that has one.
QTreeWidgetItem* buurvanlijn(QTreeWidget& boom, QTreeWidgetItem* i, int richting)
{
    // richting is -1 or 1. In a tree P{x,y},Q the next neighbour of y is Q: y has none under P, so
    // the search goes on from P.
    for (QTreeWidgetItem* a = i; a; a = a->parent()) {
        QTreeWidgetItem* p = ouderof(boom, a);
        const int at = p->indexOfChild(a) + richting;
        if (at >= 0 && at < p->childCount())
            return p->child(at);
    }
    return nullptr;
}

// Takes i out and puts it at `at` under p, keeping its expansion and the selection.
void verplaats(QTreeWidget& boom, QTreeWidgetItem* i, QTreeWidgetItem* p, int at)
{
    // Expansion belongs to the view and is lost when the item leaves it, so it is read before the
    // removal and set again after the insertion.
    const bool open = i->isExpanded();
    QTreeWidgetItem* oud = ouderof(boom, i);
    oud->removeChild(i);
    p->insertChild(at, i);
    i->setExpanded(open);
    boom.setCurrentItem(i);
}

} // namespace

tquestionitem* nieuwepagina(QTreeWidget& boom, int soort, const QString& naam)
{
    auto vraag = std::make_unique<tquestion>();
    vraag->titel = naam;
    auto* item = new tquestionitem(std::move(vraag));
    item->setText(0, naam);
    QTreeWidgetItem* s = boom.currentItem();
    // Kind 1 without a selection has no parent to go under and falls through to the top level.
    if (soort == 1 && s) {
        s->addChild(item);
        s->setExpanded(true);
    } else {
        (s ? ouderof(boom, s) : boom.invisibleRootItem())->addChild(item);
    }
    boom.setCurrentItem(item);
    return item;
}

bool paginaomhoog(QTreeWidget& boom)
{
    QTreeWidgetItem* i = boom.currentItem();
    if (!i)
        return false;
    QTreeWidgetItem* voor = buurvanlijn(boom, i, -1);
    if (!voor)
        return false;
    // The item goes right before voor, on voor's level. In A,B,C moving C up gives A,C,B; the
    // first child of B moves out to the place before A.
    QTreeWidgetItem* p = ouderof(boom, voor);
    // Taking i out first may shift voor when both share a parent.
    const bool zelfdeouder = ouderof(boom, i) == p;
    int at = p->indexOfChild(voor);
    if (zelfdeouder && p->indexOfChild(i) < at)
        --at;
    verplaats(boom, i, p, at);
    return true;
}

bool paginaomlaag(QTreeWidget& boom)
{
    QTreeWidgetItem* i = boom.currentItem();
    if (!i)
        return false;
    QTreeWidgetItem* n1 = buurvanlijn(boom, i, 1);
    if (!n1)
        return false;
    // Moving down means landing right before the second neighbour. In A,B,C, moving A finds B and
    // then C at index 2; taking A out makes that 1, giving B,A,C. In P{x,y},Q, moving x finds y
    // and then Q, so x leaves P and lands before Q.
    QTreeWidgetItem* n2 = buurvanlijn(boom, n1, 1);
    if (!n2) {
        // Without a second neighbour the item becomes the last at the top level. The count drops
        // by one if it already stood there: in A,B, moving A inserts at 2 - 1 = 1.
        QTreeWidgetItem* top = boom.invisibleRootItem();
        const bool optop = ouderof(boom, i) == top;
        verplaats(boom, i, top, top->childCount() - (optop ? 1 : 0));
        return true;
    }
    QTreeWidgetItem* p = ouderof(boom, n2);
    const bool zelfdeouder = ouderof(boom, i) == p;
    int at = p->indexOfChild(n2);
    if (zelfdeouder && p->indexOfChild(i) < at)
        --at;
    verplaats(boom, i, p, at);
    return true;
}

bool paginanaarlinks(QTreeWidget& boom)
{
    QTreeWidgetItem* i = boom.currentItem();
    if (!i || !i->parent())
        return false;
    QTreeWidgetItem* p = i->parent();
    QTreeWidgetItem* pp = ouderof(boom, p);
    // The item comes out from under p, not pp, so this index needs no correction after the
    // removal.
    const int na = pp->indexOfChild(p) + 1;
    // Before P's next sibling, or else as P's last sibling: both are the place right after P.
    verplaats(boom, i, pp, na);
    return true;
}

bool paginanaarrechts(QTreeWidget& boom)
{
    QTreeWidgetItem* i = boom.currentItem();
    if (!i)
        return false;
    QTreeWidgetItem* p = ouderof(boom, i);
    const int at = p->indexOfChild(i);
    // The first sibling has no predecessor to become a child of.
    if (at <= 0)
        return false;
    QTreeWidgetItem* voor = p->child(at - 1);
    verplaats(boom, i, voor, voor->childCount());
    voor->setExpanded(true);
    return true;
}

bool paginaverwijder(QTreeWidget& boom)
{
    QTreeWidgetItem* i = boom.currentItem();
    if (!i)
        return false;
    // The destructor of QTreeWidgetItem takes the item out of its tree and deletes its children
    // too.
    delete i;
    return true;
}

QTreeWidgetItem* kopieertak(const QTreeWidgetItem& bron, QTreeWidget& naar, QTreeWidgetItem* doel)
{
    const auto* bronitem = dynamic_cast<const tquestionitem*>(&bron);
    auto* nieuw =
        new tquestionitem(bronitem ? tquestion::maakkopie(bronitem->vraag(), false) : std::make_unique<tquestion>());
    // The copy joins the tree before its children are copied, because expanding an item has effect
    // only once it belongs to a view.
    nieuw->setText(0, bron.text(0));
    (doel ? doel : naar.invisibleRootItem())->addChild(nieuw);
    if (doel)
        doel->setExpanded(true);
    // A leaf selects itself; otherwise the result of the last child wins. Copying A{B,C{D}}
    // therefore returns the copy of D.
    QTreeWidgetItem* kies = bron.childCount() == 0 ? nieuw : nullptr;
    for (int k = 0; k < bron.childCount(); ++k) {
        if (QTreeWidgetItem* c = kopieertak(*bron.child(k), naar, nieuw))
            kies = c;
    }
    nieuw->setExpanded(true);
    return kies;
}

int boombreedte(const QTreeWidget& boom, bool metbeeld)
{
    // sizeHintForColumn is public on the base class; it measures the items in the tree's font.
    const int items = static_cast<const QAbstractItemView&>(boom).sizeHintForColumn(0);
    const QStyle* stijl = boom.style();
    const int balk = stijl->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &boom);
    int beeld = 0;
    if (metbeeld) {
        // The first top-level item stands for the whole tree. With an icon of 16 and a focus
        // margin of 2, the extra room is 16 + 2 * (2 + 1) = 22 pixels.
        const bool heeftbeeld = boom.topLevelItemCount() > 0 && !boom.topLevelItem(0)->icon(0).isNull();
        if (!heeftbeeld)
            beeld = stijl->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &boom) +
                    2 * (stijl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &boom) + 1);
    }
    // An empty tree gives a column hint of -1, which must not make the result narrower.
    return std::max(items, 0) + beeld + 2 * boom.frameWidth() + balk;
}

} // namespace pm
