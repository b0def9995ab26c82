/*
 * Checks the commands that move, add, delete and copy pages in a survey's page tree. Trees are
 * written as short strings such as "A(B,C),D": maak turns such a string into items, a command
 * changes them, and beschrijf turns the result back into a string to compare. Each item made this
 * way carries a page with its own name, so a command that moves an item but mixes up the pages
 * also shows in the string. The table gevallen feeds one parameterised test, while copying between
 * two trees has tests of its own.
 */
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "survey/gui/enqboom.h"
#include "survey/gui/paginaboom.h"

using namespace pm;

namespace {

// "A(B,C),D": items by name, sub-items in brackets; every item owns a page of its name.
void voegtoe(QTreeWidget& boom, QTreeWidgetItem* ouder, const QString& tekst, int& i)
{
    // The index i is shared by all levels of the recursion, so a nested call continues where its
    // caller stopped and the caller goes on after the nested part. In "A(B,C),D" the inner call
    // reads from B up to the closing bracket, and the outer one then finds ",D". The text may hold
    // only letters, digits, commas and paired brackets, since only those move i forward.
    while (i < tekst.size() && tekst[i] != ')') {
        QString naam;
        while (i < tekst.size() && tekst[i].isLetterOrNumber())
            naam += tekst[i++];
        auto v = std::make_unique<tquestion>();
        v->titel = naam;
        // The content repeats the name, so a test can tell a page whose content was copied from
        // one with only a title.
        v->inhoud.bytes = naam.toUtf8();
        // The item takes over the page, and addChild then hands the item to the tree, which
        // deletes it.
        auto* item = new tquestionitem(std::move(v));
        item->setText(0, naam);
        (ouder ? ouder : boom.invisibleRootItem())->addChild(item);
        if (i < tekst.size() && tekst[i] == '(') {
            ++i;
            voegtoe(boom, item, tekst, i);
            ++i; // ')'
        }
        if (i < tekst.size() && tekst[i] == ',')
            ++i;
    }
}

void maak(QTreeWidget& boom, const QString& tekst)
{
    int i = 0;
    voegtoe(boom, nullptr, tekst, i);
}

// The tree in the same notation; each page must still be the one its item was made with.
QString beschrijf(const QTreeWidgetItem* ouder)
{
    // The cast below relies on the whole tree consisting of tquestionitem objects, including those
    // the commands under test have added.
    QStringList delen;
    for (int k = 0; k < ouder->childCount(); ++k) {
        const auto* c = static_cast<const tquestionitem*>(ouder->child(k));
        QString s = c->text(0);
        // A page that no longer belongs to its item adds a mark to the string, so the comparison
        // fails and shows which page was found instead.
        if (c->vraag().titel != s)
            s += QStringLiteral("!page:") + c->vraag().titel;
        // Without children there are no brackets: when C leaves B in "A,B(C)", what remains of B
        // is written as plain "B".
        if (c->childCount())
            s += QLatin1Char('(') + beschrijf(c) + QLatin1Char(')');
        delen << s;
    }
    return delen.join(QLatin1Char(','));
}

QTreeWidgetItem* zoek(QTreeWidget& boom, const QString& naam)
{
    // Searches all levels and returns the first match, so names within one tree should be unique.
    const auto gevonden = boom.findItems(naam, Qt::MatchExactly | Qt::MatchRecursive);
    return gevonden.isEmpty() ? nullptr : gevonden.front();
}

enum class Opdracht { Omhoog, Omlaag, Links, Rechts, Verwijder, Nieuw, NieuwSub };

// One command on one tree. Both boom and verwacht are in the notation of maak, and veranderd is
// what the command should report.
struct Geval {
    const char* naam;
    const char* boom;
    const char* gekozen; // "" for no selection
    Opdracht opdracht;
    const char* verwacht;
    bool veranderd;
};

// Rows that change nothing repeat the same tree in boom and verwacht and have false at the end. An
// example of a move across levels is down on B in "A(B),C,D": B is the last child of A, so it
// leaves A and lands after C, giving "A,C,B,D".
const Geval gevallen[] = {
    {"up on the first top-level item changes nothing", "A,B", "A", Opdracht::Omhoog, "A,B", false},
    {"up swaps with the previous sibling", "A,B(X)", "B", Opdracht::Omhoog, "B(X),A", true},
    {"up on a first child moves it before the parent's previous sibling", "A,B(C)", "C", Opdracht::Omhoog, "C,A,B", true},
    {"up on the first child of the first item changes nothing", "A(B)", "B", Opdracht::Omhoog, "A(B)", false},
    {"down on the last top-level item changes nothing", "A,B", "B", Opdracht::Omlaag, "A,B", false},
    {"down on the second-to-last top-level item moves it to the end", "A,B,C", "B", Opdracht::Omlaag, "A,C,B", true},
    {"down takes the sub-items along", "A(X),B,C", "A", Opdracht::Omlaag, "B,A(X),C", true},
    {"down on the last of a sub-list moves it after the next higher item", "A(B),C,D", "B", Opdracht::Omlaag, "A,C,B,D", true},
    {"down on the last of the last sub-list changes nothing", "A,B(C)", "C", Opdracht::Omlaag, "A,B(C)", false},
    {"to the left on a top-level item changes nothing", "A,B", "B", Opdracht::Links, "A,B", false},
    {"to the left moves before the parent's next sibling", "A(B,C),D", "B", Opdracht::Links, "A(C),B,D", true},
    {"to the left without a next sibling of the parent", "A(B)", "B", Opdracht::Links, "A,B", true},
    {"to the right makes it the last child of the previous sibling", "A(X),B(Y)", "B", Opdracht::Rechts, "A(X,B(Y))", true},
    {"to the right without a previous sibling changes nothing", "A,B", "A", Opdracht::Rechts, "A,B", false},
    {"delete removes the sub-pages too", "A(B,C),D", "A", Opdracht::Verwijder, "D", true},
    {"delete with nothing selected changes nothing", "A", "", Opdracht::Verwijder, "A", false},
    {"new item with nothing selected is a top-level page", "A(B)", "", Opdracht::Nieuw, "A(B),N", true},
    {"new item becomes the last sibling of the selected one", "A(B,C),D", "B", Opdracht::Nieuw, "A(B,C,N),D", true},
    {"new sub item with nothing selected behaves as new item", "A", "", Opdracht::NieuwSub, "A,N", true},
    {"new sub item becomes the last child", "A(B),C", "A", Opdracht::NieuwSub, "A(B,N),C", true},
};

class Commando : public ::testing::TestWithParam<Geval> {};

TEST_P(Commando, GivesTheExpectedTree)
{
    const Geval& g = GetParam();
    QTreeWidget boom;
    maak(boom, QString::fromLatin1(g.boom));
    // Guards the test itself: the tree must read back as written before a command is judged by it.
    ASSERT_EQ(beschrijf(boom.invisibleRootItem()), QString::fromLatin1(g.boom));
    // An empty gekozen clears the current item, because a tree may select one of its own accord.
    boom.setCurrentItem(*g.gekozen ? zoek(boom, QString::fromLatin1(g.gekozen)) : nullptr);
    bool veranderd = false;
    switch (g.opdracht) {
    case Opdracht::Omhoog: veranderd = paginaomhoog(boom); break;
    case Opdracht::Omlaag: veranderd = paginaomlaag(boom); break;
    case Opdracht::Links: veranderd = paginanaarlinks(boom); break;
    case Opdracht::Rechts: veranderd = paginanaarrechts(boom); break;
    case Opdracht::Verwijder: veranderd = paginaverwijder(boom); break;
    // The second argument chooses the place: 0 adds beside the selected item, 1 below it. Success
    // is a returned item rather than a flag.
    case Opdracht::Nieuw: veranderd = nieuwepagina(boom, 0, QStringLiteral("N")) != nullptr; break;
    case Opdracht::NieuwSub: veranderd = nieuwepagina(boom, 1, QStringLiteral("N")) != nullptr; break;
    }
    EXPECT_EQ(beschrijf(boom.invisibleRootItem()), QString::fromLatin1(g.verwacht));
    EXPECT_EQ(veranderd, g.veranderd);
    // After a delete the selected item is gone, so which item becomes current is left open.
    if (g.veranderd && g.opdracht != Opdracht::Verwijder) {
        ASSERT_TRUE(boom.currentItem());
        const QString blijft = g.opdracht == Opdracht::Nieuw || g.opdracht == Opdracht::NieuwSub
                                   ? QStringLiteral("N")
                                   : QString::fromLatin1(g.gekozen);
        EXPECT_EQ(boom.currentItem()->text(0), blijft) << "the moved or new item stays selected";
    }
}

// Test names may hold only letters, digits and underscores, so the other characters of the
// description become underscores. Descriptions must stay different after that change.
INSTANTIATE_TEST_SUITE_P(Paginaboom, Commando, ::testing::ValuesIn(gevallen), [](const auto& info) {
    std::string n;
    for (const char* c = info.param.naam; *c; ++c)
        n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n;
});

TEST(Kopieertak, APageWithTwoSubPagesCopiesAllThreeAndSelectsTheLastSubPage)
{
    QTreeWidget bron, doel;
    maak(bron, QStringLiteral("P(Q,R),S"));
    maak(doel, QStringLiteral("X,Y"));
    // The result is the last item copied. For P(Q,R) that is R, not P, and it must belong to the
    // target tree.
    QTreeWidgetItem* kies = kopieertak(*zoek(bron, QStringLiteral("P")), doel, zoek(doel, QStringLiteral("X")));
    EXPECT_EQ(beschrijf(doel.invisibleRootItem()), QStringLiteral("X(P(Q,R)),Y"));
    ASSERT_TRUE(kies);
    EXPECT_EQ(kies->text(0), QStringLiteral("R"));
    EXPECT_EQ(kies->treeWidget(), &doel);
    const auto& kopie = static_cast<tquestionitem*>(kies)->vraag();
    EXPECT_EQ(kopie.inhoud.bytes, QByteArray("R")) << "the page itself is copied";
    EXPECT_EQ(beschrijf(bron.invisibleRootItem()), QStringLiteral("P(Q,R),S")) << "the source stays";
}

TEST(Kopieertak, WithoutATargetTheCopyIsATopLevelPage)
{
    QTreeWidget bron, doel;
    maak(bron, QStringLiteral("S"));
    maak(doel, QStringLiteral("X(Y)"));
    // Without a target the copy goes behind the existing top-level items, so S follows X.
    QTreeWidgetItem* kies = kopieertak(*zoek(bron, QStringLiteral("S")), doel, nullptr);
    EXPECT_EQ(beschrijf(doel.invisibleRootItem()), QStringLiteral("X(Y),S"));
    ASSERT_TRUE(kies);
    EXPECT_EQ(kies->text(0), QStringLiteral("S"));
}

} // namespace
