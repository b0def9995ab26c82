/*
 * Round trip of a book's item hierarchy through a QTreeWidget. maakboom builds the nodes from the
 * root item, itemvan leads from a node back to its item, bewaaruitklap writes the widget's state
 * into the items, and hersteluitklap applies that state to a widget. Both tests start from the
 * same five items and count the dialogs shown along the way.
 */
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "lessonbook/boektest.h"
#include "lessonbook/gui/boomweergave.h"
#include "testsupport.h"

using namespace pm::lessonbook;

namespace {

// root: A (A1, A2 (A2a)), B
std::unique_ptr<tstartplanning> boekmettak()
{
    // A new book already has one item under its root. That item becomes A, so only B has to be
    // added to the root.
    auto b = tstartplanning::create();
    tstarter* a = b->wortel->kinderen[0];
    a->titel = QStringLiteral("A");
    const auto kind = [&](tstarter* ouder, const char* titel) {
        tstarter* k = tstarter::create(*b);
        k->titel = QString::fromLatin1(titel);
        ouder->kinderen.push_back(k);
        return k;
    };
    kind(a, "A1");
    kind(kind(a, "A2"), "A2a");
    kind(b->wortel, "B");
    return b;
}

QStringList nodes(const QTreeWidget& boom)
{
    // The iterator takes a non-const widget, hence the cast; the loop only reads. Each path grows
    // from the node upwards: "A2a", then "A2/A2a", then "A/A2/A2a".
    QStringList uit;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&boom)); *it; ++it) {
        QString pad = (*it)->text(0);
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            pad = p->text(0) + "/" + pad;
        uit << pad;
    }
    return uit;
}

TEST(ItemTree, NodesCarryTheirItemsAndTheStateComesBackInAnotherTree)
{
    auto b = boekmettak();
    QTreeWidget boom;
    boom.resize(300, 300);
    maakboom(*b->wortel, boom);
    EXPECT_EQ(nodes(boom), (QStringList{"A", "A/A1", "A/A2", "A/A2/A2a", "B"}));
    QTreeWidgetItem* a2 = boom.topLevelItem(0)->child(1);
    EXPECT_EQ(itemvan(a2), b->wortel->kinderen[0]->kinderen[1]);

    leeglijsten(b->wortel); // as while a book is shown: the tree holds the hierarchy
    boom.topLevelItem(0)->setExpanded(true);
    boom.setCurrentItem(a2);
    boom.show();
    pm::test::ScriptedDialogs dialogen;
    bewaaruitklap(*b, boom);
    EXPECT_TRUE(dialogen.shown().empty());
    const tstarter* a = itemvan(boom.topLevelItem(0));
    EXPECT_EQ(a->uitgeklapt, 1);
    EXPECT_EQ(a->bovenmerk, 1);
    EXPECT_EQ(itemvan(a2)->selectiemerk, 1);
    EXPECT_EQ(itemvan(a2)->uitgeklapt, 0);

    QTreeWidget ander;
    ander.resize(300, 300);
    // maakboom walks the kinderen lists, so these are put back by hand from the first widget's
    // nodes before the second widget is built.
    b->wortel->kinderen = {itemvan(boom.topLevelItem(0)), itemvan(boom.topLevelItem(1))};
    itemvan(boom.topLevelItem(0))->kinderen = {itemvan(boom.topLevelItem(0)->child(0)), itemvan(a2)};
    itemvan(a2)->kinderen = {itemvan(a2->child(0))};
    maakboom(*b->wortel, ander);
    hersteluitklap(*b, ander);
    EXPECT_TRUE(ander.topLevelItem(0)->isExpanded());
    EXPECT_FALSE(ander.topLevelItem(0)->child(1)->isExpanded());
    EXPECT_EQ(itemvan(ander.currentItem()), itemvan(a2));
    EXPECT_TRUE(dialogen.shown().empty());
}

TEST(ItemTree, ANodeWhoseTextIsNotItsTitleIsReportedAndTheWalkGoesOn)
{
    auto b = boekmettak();
    QTreeWidget boom;
    maakboom(*b->wortel, boom);
    boom.topLevelItem(0)->child(0)->setText(0, QStringLiteral("renamed"));
    boom.topLevelItem(1)->setText(0, QStringLiteral("renamed too"));
    boom.topLevelItem(0)->setExpanded(true);
    pm::test::ScriptedDialogs dialogen;
    bewaaruitklap(*b, boom);
    // One dialog for each of the two renamed nodes. Restoring compares the texts again and adds
    // two more, which makes the four below.
    ASSERT_EQ(dialogen.shown().size(), 2u);
    EXPECT_EQ(dialogen.lastText(), "Something rotten");
    EXPECT_EQ(itemvan(boom.topLevelItem(0))->uitgeklapt, 1) << "the other nodes are stored";
    hersteluitklap(*b, boom);
    EXPECT_EQ(dialogen.shown().size(), 4u);
}

} // namespace
