/*
 * Copies a survey's page nodes into tree items and back, recursing over the children both ways
 * because each node is copied without them.
 */
#include "survey/gui/enqboom.h"

#include <QTreeWidget>

namespace pm {

namespace {

tquestionitem* itemvoor(const tquestion& q)
{
    auto kopie = tquestion::maakkopie(q, false);
    kopie->paginavlag1 = 1;
    kopie->paginavlag3 = 1;
    kopie->paginavlag5 = 1;
    kopie->paginavlag4 = 0;
    auto* item = new tquestionitem(std::move(kopie));
    item->setText(0, q.titel);
    for (const auto& k : q.kinderen())
        item->addChild(itemvoor(*k));
    return item;
}

// Each copy is attached to ouder first, and the reference voegkindtoe returns becomes the parent
// for the items below it.
void leesonder(tquestion& ouder, QTreeWidgetItem& item)
{
    for (int i = 0; i < item.childCount(); ++i) {
        auto* kind = dynamic_cast<tquestionitem*>(item.child(i));
        if (!kind)
            continue;
        kind->vraag().titel = kind->text(0);
        leesonder(ouder.voegkindtoe(tquestion::maakkopie(kind->vraag(), false)), *kind);
    }
}

} // namespace

void vulboom(const tenquete& enquete, QTreeWidget& boom)
{
    boom.clear();
    for (const auto& k : enquete.wortel->kinderen())
        boom.addTopLevelItem(itemvoor(*k));
}

void leesboom(tenquete& enquete, const QTreeWidget& boom)
{
    // Emptied first, or the old nodes would stay beside the rebuilt ones.
    enquete.wortel->kinderen().clear();
    leesonder(*enquete.wortel, *boom.invisibleRootItem());
}

} // namespace pm
