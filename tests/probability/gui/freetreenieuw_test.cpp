// The table dialog of the free tree, offscreen: the two examples built through OK, the store
// that outlives fewer steps, empty and unreadable entries, the size limit, and a render.
#include <QAbstractItemModel>
#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <functional>
#include <gtest/gtest.h>

#include "core/help.h"
#include "probability/freeboom.h"
#include "probability/gui/freetreenieuw.h"
#include "testsupport.h"

namespace pm {
namespace {

// The editor's starting tree as the current tree, put back empty afterwards.
class MetHuidigeBoom {
public:
    // The dialog builds into the current tree, so there has to be one before OK is used. This one
    // has 1 + 2 + 4 = 7 nodes, the number later tests use to show that nothing was built. The
    // destructor also runs when an ASSERT leaves a test early.
    MetHuidigeBoom() { huidigefreeboom = tfreeboom::voorbeeld(2, 2); }
    ~MetHuidigeBoom() { huidigefreeboom.reset(); }
};

// Counts the node itself and everything below it, so a bare root gives 1 and the starting tree 7.
long long knopen(const tfreetak& k)
{
    long long n = 1;
    for (const auto& t : k.takken)
        n += knopen(*t);
    return n;
}

// Adds the leaves in drawing order, depth first; a bare root counts as a leaf. The pointers are
// good only as long as the tree stands.
void bladeren(const tfreetak& k, std::vector<const tfreetak*>& uit)
{
    if (k.takken.empty())
        uit.push_back(&k);
    for (const auto& t : k.takken)
        bladeren(*t, uit);
}

// Every node judges just its own branches, so the whole tree has to be walked. After the first
// invalid node the rest is skipped.
bool allesgeldig(const tfreetak& k)
{
    bool g = k.geldig;
    for (const auto& t : k.takken)
        g = g && allesgeldig(*t);
    return g;
}

// Follows one name per step down from the root and gives nullptr as soon as a name is missing.
// Among branches with the same name the last one is taken; an empty list gives the root.
const tfreetak* pad(std::initializer_list<const char*> namen)
{
    const tfreetak* k = huidigefreeboom->wortel.get();
    for (const char* naam : namen) {
        const tfreetak* volgende = nullptr;
        for (const auto& t : k->takken)
            if (t->naam == QString::fromUtf8(naam))
                volgende = t.get();
        if (!volgende)
            return nullptr;
        k = volgende;
    }
    return k;
}

// Types into the store through the grid's model, as the grid's editor does.
void zet(TFreetreenieuwform& d, int rij, int kolom, const QString& tekst)
{
    // Rows are counted from 1 here, as in the messages, but from 0 in the model. Columns count
    // from 0, two per step: the name and then the probability. Row 2, column 3 is thus model row 1
    // and the probability of step 2.
    QAbstractItemModel* m = d.DrawGrid1->model();
    ASSERT_TRUE(m->setData(m->index(rij - 1, kolom), tekst, Qt::EditRole));
}

TEST(Nieuwefreeboom, TheMenuExampleIsAValidTreeOf24Leaves)
{
    MetHuidigeBoom boom;
    test::ScriptedDialogs meldingen;
    TFreetreenieuwform d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("New free tree"));
    // Column 3 is the second column of step 2, hence the probability heading.
    EXPECT_EQ(d.DrawGrid1->model()->headerData(3, Qt::Horizontal), QStringLiteral("Step  2\nProbability"));
    d.show();
    d.BitBtn3->click();
    d.OKBtn->click();
    EXPECT_EQ(d.result(), 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(meldingen.shown().empty());
    std::vector<const tfreetak*> uit;
    bladeren(*huidigefreeboom->wortel, uit);
    EXPECT_EQ(uit.size(), 24u);
    EXPECT_TRUE(allesgeldig(*huidigefreeboom->wortel));
    const tfreetak* carpaccio = pad({"Carpaccio", "Cordon bleu", "Ice"});
    ASSERT_NE(carpaccio, nullptr);
    // A leaf's count is the root's count times the probabilities along its path, so these texts
    // also check that the steps were read in the right order.
    EXPECT_EQ(carpaccio->aantaltekst, QStringLiteral("87.5"));
    const tfreetak* soep = pad({"Soup", "Fish", "Fruit"});
    ASSERT_NE(soep, nullptr);
    EXPECT_EQ(soep->aantaltekst, QStringLiteral("12.5"));
    EXPECT_EQ(huidigefreeboom->wortel->eigenaar, huidigefreeboom.get());
    // Checked on the root and on a leaf, because the built nodes must point to the tree at every
    // depth.
    EXPECT_EQ(soep->eigenaar, huidigefreeboom.get());
}

TEST(Nieuwefreeboom, TheCarsExampleKeepsItsPercentageExact)
{
    MetHuidigeBoom boom;
    test::ScriptedDialogs meldingen;
    TFreetreenieuwform d;
    d.BitBtn1->click();
    // Called directly, without showing the dialog; true means that the tree was built.
    ASSERT_TRUE(d.afsluiten());
    std::vector<const tfreetak*> uit;
    bladeren(*huidigefreeboom->wortel, uit);
    EXPECT_EQ(uit.size(), 18u);
    const tfreetak* radio = pad({"Red", "Petrol", "Radio"});
    ASSERT_NE(radio, nullptr);
    // Marked both as a fraction and as a percentage: the entry is kept as the exact ratio 1/4
    // while it is still shown as a percentage.
    EXPECT_TRUE(radio->isbreuk);
    EXPECT_TRUE(radio->procent);
    EXPECT_EQ(radio->teller, 1);
    EXPECT_EQ(radio->noemer, 4);
    EXPECT_EQ(pad({"Red", "Petrol", "CD"})->aantaltekst, QStringLiteral("33.3"));
}

TEST(Nieuwefreeboom, FewerStepsKeepTheTextsOfTheOthers)
{
    TFreetreenieuwform d;
    d.BitBtn3->click();
    // One step shows two columns, but the texts of the hidden steps stay in the store. Going back
    // to three steps gives 2 x 3 = 6 columns with the old texts in them.
    d.SpinEdit1->setValue(1);
    EXPECT_EQ(d.DrawGrid1->model()->columnCount(), 2);
    d.SpinEdit1->setValue(3);
    QAbstractItemModel* m = d.DrawGrid1->model();
    ASSERT_EQ(m->columnCount(), 6);
    EXPECT_EQ(m->index(2, 2).data(), QStringLiteral("Cordon bleu"));
    EXPECT_EQ(m->index(1, 5).data(), QStringLiteral("1/4"));
    EXPECT_EQ(d.DrawGrid1->columnWidth(2), 84);
    EXPECT_GE(d.DrawGrid1->columnWidth(3), 40);
}

TEST(Nieuwefreeboom, EmptyAndMissingProbabilities)
{
    MetHuidigeBoom boom;
    test::ScriptedDialogs meldingen;
    TFreetreenieuwform d;
    d.show();
    // Kept to show that a refused OK leaves the old tree untouched, down to the same root object.
    const tfreetak* oud = huidigefreeboom->wortel.get();
    d.OKBtn->click();
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_EQ(meldingen.lastText(), QStringLiteral("Empty tree. No data. Please fill table"));
    EXPECT_EQ(meldingen.shown().back().soort, mtWarning);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(huidigefreeboom->wortel.get(), oud);

    // Steps 1 and 2 filled out of 4: two levels of branches.
    d.SpinEdit1->setValue(4);
    zet(d, 1, 0, QStringLiteral("A"));
    zet(d, 1, 1, QStringLiteral("1/2"));
    zet(d, 2, 0, QStringLiteral("B"));
    // Spaces around a probability are accepted.
    zet(d, 2, 1, QStringLiteral(" 1/2 "));
    zet(d, 1, 2, QStringLiteral("C"));
    zet(d, 1, 3, QStringLiteral("1"));
    d.OKBtn->click();
    EXPECT_FALSE(d.isVisible());
    const tfreetak& w = *huidigefreeboom->wortel;
    ASSERT_EQ(w.takken.size(), 2u);
    EXPECT_EQ(w.takken[1]->naam, QStringLiteral("B"));
    ASSERT_EQ(w.takken[1]->takken.size(), 1u);
    EXPECT_TRUE(w.takken[1]->takken[0]->takken.empty());
    // The root, A and B, and one C under each: 1 + 2 + 2 = 5. The empty steps 3 and 4 add nothing.
    EXPECT_EQ(knopen(w), 5);

    // A probability in row 3 only: three branches, the first two nameless halves.
    TFreetreenieuwform d2;
    d2.SpinEdit1->setValue(1);
    // A name without a probability is dropped. The last row with a probability decides the number
    // of branches, here three, and the rows above it without one become nameless branches of 1/2.
    zet(d2, 1, 0, QStringLiteral("weg"));
    zet(d2, 3, 0, QStringLiteral("Drie"));
    zet(d2, 3, 1, QStringLiteral("1/4"));
    // The sum is 1/2 + 1/2 + 1/4 = 1.25, yet the tree is built: a sum other than 1 doesn't stop
    // the dialog.
    ASSERT_TRUE(d2.afsluiten());
    const tfreetak& w2 = *huidigefreeboom->wortel;
    ASSERT_EQ(w2.takken.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(w2.takken[i]->naam.isEmpty());
        EXPECT_EQ(w2.takken[i]->teller, 1);
        EXPECT_EQ(w2.takken[i]->noemer, 2);
    }
    EXPECT_EQ(w2.takken[2]->naam, QStringLiteral("Drie"));
    EXPECT_EQ(meldingen.shown().size(), 1u);
}

TEST(Nieuwefreeboom, AnUnreadableProbabilityBuildsNothing)
{
    struct geval {
        // The step in the message follows from the column: 1 is step 1, 3 is step 2 and 5 is step
        // 3.
        int rij, kolom;
        const char* tekst;
        const char* melding;
    };
    const geval gevallen[] = {
        {2, 3, "1/x", "Step 2, row 2: 1/x is not a valid number"},
        {2, 1, "3/0", "Step 1, row 2: 3/0 is not a valid number"},
        {1, 5, "abc", "Step 3, row 1: abc is not a valid number"},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        MetHuidigeBoom boom;
        test::ScriptedDialogs meldingen;
        TFreetreenieuwform d;
        d.show();
        // Fills the table with a readable example first, so the text put in next is the only thing
        // wrong.
        d.BitBtn3->click();
        zet(d, g.rij, g.kolom, QString::fromUtf8(g.tekst));
        const tfreetak* oud = huidigefreeboom->wortel.get();
        d.OKBtn->click();
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_EQ(meldingen.lastText(), QString::fromUtf8(g.melding));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(huidigefreeboom->wortel.get(), oud);
        EXPECT_EQ(knopen(*oud), 7);
    }

    // A first step of nothing but unreadable texts gives the message, not a bare root.
    MetHuidigeBoom boom;
    test::ScriptedDialogs meldingen;
    TFreetreenieuwform d;
    d.SpinEdit1->setValue(1);
    // Both rows are unreadable, but only one message may follow.
    zet(d, 1, 1, QStringLiteral("x"));
    zet(d, 2, 1, QStringLiteral("?"));
    EXPECT_FALSE(d.afsluiten());
    EXPECT_EQ(meldingen.shown().size(), 1u);
    EXPECT_EQ(knopen(*huidigefreeboom->wortel), 7);
}

TEST(Nieuwefreeboom, TooManyNodesAreRefusedBeforeBuilding)
{
    struct geval {
        int stappen, rijen;
        long long knopen; // 0: refused
    };
    // A full tree has 1 + r + r^2 and so on up to r^s nodes for r rows and s steps. Six steps of 4
    // give 5461 and eight steps of 3 give 9841, both built; seven steps of 4 would give 21845 and
    // are refused, so the limit lies between those last two.
    const geval gevallen[] = {{10, 4, 0}, {7, 4, 0}, {6, 4, 5461}, {8, 3, 9841}};
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.stappen * 10 + g.rijen);
        MetHuidigeBoom boom;
        test::ScriptedDialogs meldingen;
        TFreetreenieuwform d;
        d.show();
        d.SpinEdit1->setValue(g.stappen);
        // Every row of each step gets 1/r, so the probabilities add up to 1 and only the size can
        // be the reason for a refusal.
        for (int s = 0; s < g.stappen; ++s)
            for (int r = 1; r <= g.rijen; ++r)
                zet(d, r, 2 * s + 1, QStringLiteral("1/") + QString::number(g.rijen));
        const tfreetak* oud = huidigefreeboom->wortel.get();
        d.OKBtn->click();
        if (g.knopen == 0) {
            ASSERT_EQ(meldingen.shown().size(), 1u);
            EXPECT_EQ(meldingen.lastText(), QStringLiteral("Too many branches"));
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(huidigefreeboom->wortel.get(), oud);
        } else {
            EXPECT_TRUE(meldingen.shown().empty());
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(knopen(*huidigefreeboom->wortel), g.knopen);
        }
    }
}

TEST(Nieuwefreeboom, HelpOpensTheFreeTreePageAndCancelBuildsNothing)
{
    // The help address, system and opener are globals; they are set aside here and put back before
    // the first ASSERT, which could otherwise leave the test with them still changed.
    const QString oudadres = hulpadres;
    auto oudsysteem = std::move(helpsysteem);
    hulpadres = QStringLiteral("https://help.example/pages/");
    QStringList geopend;
    auto oudopener = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    // Opens the expected page directly, as the reference for what the dialog's own help button
    // opens.
    toonhulp(1760);
    MetHuidigeBoom boom;
    const tfreetak* oud = huidigefreeboom->wortel.get();
    TFreetreenieuwform d;
    d.show();
    d.HelpBtn->click();
    // Fills the table before cancelling, to show that filled-in data is dropped as well.
    d.BitBtn3->click();
    d.CancelBtn->click();
    zethulpopener(oudopener);
    hulpadres = oudadres;
    helpsysteem = std::move(oudsysteem);
    ASSERT_EQ(geopend.size(), 2);
    EXPECT_FALSE(geopend[0].isEmpty());
    EXPECT_EQ(geopend[1], geopend[0]);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), 2);
    EXPECT_EQ(huidigefreeboom->wortel.get(), oud);
}

TEST(Nieuwefreeboom, RenderOfTheMenuExample)
{
    TFreetreenieuwform d;
    // No current tree is needed here, since the dialog is only drawn and OK is never pressed.
    d.BitBtn3->click();
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(test::renderFolder("probability") + "/freetreenieuwform-menu.png"));
}

} // namespace
} // namespace pm
