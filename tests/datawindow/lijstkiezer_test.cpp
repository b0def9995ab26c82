/*
 * Checks how variables move between an available list, number 0, and one or more target lists,
 * numbered from 1. Each test highlights rows, calls a move or sort, and compares the resulting
 * lists by variable address and the highlight by row number. Steps within a test build on each
 * other, because a move changes which variable a row number stands for.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/variabele.h"
#include "datawindow/kiezers/lijstkiezer.h"

namespace pm {
namespace {

// Five variables in data-set order; the names are not alphabetical in that order.
struct Picker {
    // The picker keeps pointers into this array, so a copied Picker would still refer to the
    // variables of the original.
    std::array<tvariabele, 5> vars;
    const char* names[5] = {"weight", "age", "Length", "class", "Bmi"};
    tlijstkiezer kiezer;

    explicit Picker(tkiesregels regels = {}) : kiezer(regels)
    {
        for (int i = 0; i < 5; ++i) kiezer.voegtoe(tlijstkiezer::bron, names[i], &vars[static_cast<std::size_t>(i)]);
    }
    tvariabele* v(int i) { return &vars[static_cast<std::size_t>(i)]; }
    std::vector<tvariabele*> of(std::initializer_list<int> idx)
    {
        std::vector<tvariabele*> r;
        for (int i : idx) r.push_back(v(i));
        return r;
    }
    std::vector<int> selected(int nr) const
    {
        std::vector<int> r;
        const auto& items = kiezer.lijst(nr).items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].geselecteerd) r.push_back(static_cast<int>(i));
        return r;
    }
    // The index in vars is the data-set position, whichever list the variable stands in now.
    std::int32_t place(const tvariabele* p) const { return static_cast<std::int32_t>(p - &vars[0]); }
};

TEST(Picker, SeveralItemsMovedAtOnceArriveInReverseOrder)
{
    Picker p;
    p.kiezer.zetselectie(0, {0});
    p.kiezer.neemop(1);
    // Weight has already left, so rows 0, 2 and 3 are variables 1, 3 and 4. They arrive as 4, 3, 1
    // behind the 0 that was there.
    p.kiezer.zetselectie(0, {0, 2, 3}); // age, class, Bmi
    p.kiezer.neemop(1);
    EXPECT_EQ(p.kiezer.variabelen(1), p.of({0, 4, 3, 1}));
    EXPECT_EQ(p.kiezer.variabelen(0), p.of({2}));
}

TEST(Picker, TheSelectionAfterAMoveFollowsTheFirstHighlightedRow)
{
    struct Case {
        const char* name;
        std::vector<int> highlighted;
        std::vector<int> after; // highlighted rows of the available list afterwards
    };
    // With {1, 3} the rows left are variables 0, 2 and 4, and the highlight lands on row 1, now
    // variable 2. With {4} row 4 no longer exists, so it falls back to row 3.
    const Case cases[] = {
        {"a middle row: the row that took its place", {2}, {2}},
        {"the last row: the new last row", {4}, {3}},
        {"nothing highlighted: the first row", {}, {0}},
        {"several: the first of them", {1, 3}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picker p;
        p.kiezer.zetselectie(0, c.highlighted);
        p.kiezer.neemop(1);
        EXPECT_EQ(p.selected(0), c.after);
        EXPECT_EQ(p.kiezer.focuslijst(), 0);
    }
    Picker p;
    p.kiezer.allesnaar(1);
    p.kiezer.zetselectie(1, {4});
    p.kiezer.laatvallen(1);
    EXPECT_EQ(p.selected(1), (std::vector<int>{3}));
    EXPECT_EQ(p.kiezer.focuslijst(), 1);
    EXPECT_EQ(p.kiezer.variabelen(0), p.of({4}));
}

TEST(Picker, OriginalOrderAndAlphabetic)
{
    Picker p;
    p.kiezer.zetselectie(0, {1, 3, 4});
    p.kiezer.neemop(1); // Bmi, class, age
    p.kiezer.wisselalfabetisch();
    EXPECT_EQ(p.kiezer.variabelen(0), p.of({2, 0}));    // Length, weight
    // A case-sensitive sort would put Bmi before age.
    EXPECT_EQ(p.kiezer.variabelen(1), p.of({1, 4, 3})); // age, Bmi, class: case ignored
    p.kiezer.zetselectie(1, {0});
    p.kiezer.laatvallen(1);
    EXPECT_EQ(p.kiezer.variabelen(0), p.of({1, 2, 0})) << "a sorted list takes an item at its place";
    p.kiezer.wisselalfabetisch();
    EXPECT_EQ(p.kiezer.variabelen(0), p.of({1, 2, 0})) << "switching sorting off keeps the order";

    // Sorting is switched on again so that the checks below show originelevolgorde clearing it in
    // both lists.
    p.kiezer.wisselalfabetisch();
    p.kiezer.originelevolgorde([&p](const tvariabele* v) { return p.place(v); });
    EXPECT_EQ(p.kiezer.variabelen(0), p.of({0, 1, 2}));
    EXPECT_EQ(p.kiezer.variabelen(1), p.of({3, 4}));
    EXPECT_FALSE(p.kiezer.lijst(0).alfabetisch);
    EXPECT_FALSE(p.kiezer.lijst(1).alfabetisch);
}

TEST(Picker, IncludeAllAndExcludeAllKeepTheOrder)
{
    Picker p;
    p.kiezer.zetselectie(0, {1});
    p.kiezer.neemop(1);
    p.kiezer.allesnaar(1);
    // Variable 1 was there already and stays in front; the rest are appended in their own order.
    // Going back keeps this order too and does not restore that of the data set.
    EXPECT_EQ(p.kiezer.variabelen(1), p.of({1, 0, 2, 3, 4}));
    EXPECT_EQ(p.kiezer.aantal(0), 0);
    p.kiezer.allesterug(1);
    EXPECT_EQ(p.kiezer.variabelen(0), p.of({1, 0, 2, 3, 4}));
    EXPECT_EQ(p.kiezer.aantal(1), 0);
}

// The cross-table batch dialog: two target lists filled with copies.
TEST(Picker, CopyingIntoTwoTargets)
{
    // With these rules a move copies: the source row stays, and a variable already in the target
    // is skipped.
    Picker p(tkiesregels{true, 2});
    p.kiezer.zetselectie(0, {0, 2});
    p.kiezer.neemop(1);
    p.kiezer.zetselectie(0, {2, 3});
    p.kiezer.neemop(1); // Length again, and class
    p.kiezer.zetselectie(0, {2});
    p.kiezer.neemop(2); // a variable may stand in both lists
    EXPECT_EQ(p.kiezer.variabelen(1), p.of({0, 2, 3})) << "in list order, no duplicates";
    EXPECT_EQ(p.kiezer.variabelen(2), p.of({2}));
    EXPECT_EQ(p.kiezer.aantal(0), 5) << "the available list never shrinks";
    EXPECT_EQ(p.selected(0), (std::vector<int>{2}));

    p.kiezer.zetselectie(1, {1, 2});
    // Rows 1 and 2 hold variables 2 and 3. Only variable 2 goes, and the highlight stays on row 1,
    // which is now variable 3.
    p.kiezer.laatvallen(1);
    EXPECT_EQ(p.kiezer.variabelen(1), p.of({0, 3})) << "only the first highlighted goes";
    EXPECT_EQ(p.selected(1), (std::vector<int>{1}));
    EXPECT_EQ(p.kiezer.aantal(0), 5);

    p.kiezer.allesnaar(2);
    // List 2 held variable 2. Appending only what was absent would have given 2, 0, 1, 3, 4.
    EXPECT_EQ(p.kiezer.variabelen(2), p.of({0, 1, 2, 3, 4})) << "emptied first, then filled";
    p.kiezer.allesterug(2);
    EXPECT_EQ(p.kiezer.aantal(2), 0);
    EXPECT_EQ(p.kiezer.focuslijst(), 1) << "the row list takes the focus";
    EXPECT_EQ(p.selected(1), (std::vector<int>{0}));
}

} // namespace
} // namespace pm
