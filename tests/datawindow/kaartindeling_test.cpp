// The card tray's layout, field movement, drag hit tests and autofit widths, without painting.
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "datawindow/kaartindeling.h"

using namespace pm;

TEST(CardLayout, PairsAndRowsByHeight)
{
    struct Geval {
        int hoogte, aantal, rijen, paren;
        bool eenpaar;
    };
    const Geval gevallen[] = {
        {400, 3, 3, 1, true},   // one pair holds exactly the fields, whatever the height
        {2000, 3, 3, 1, true},
        {100, 3, 3, 1, true},   // 3 rows fit: still one pair
        {100, 7, 3, 3, false},  // 100/25 - 1 = 3 rows
        {30, 4, 1, 4, false},   // under 50 pixels: one row, not zero
        {10, 4, 1, 4, false},   // not minus one
        {0, 1, 1, 1, true},
        {300, 0, 1, 1, true},
    };
    for (const Geval& g : gevallen) {
        const tkaartmaat m = kaartindeling(g.hoogte, g.aantal);
        EXPECT_EQ(m.rijenperkolom, g.rijen) << g.hoogte << " " << g.aantal;
        EXPECT_EQ(m.kolomparen, g.paren) << g.hoogte << " " << g.aantal;
        EXPECT_EQ(m.eenpaar, g.eenpaar) << g.hoogte << " " << g.aantal;
    }
    EXPECT_EQ(veldindex(3, 2, 4), 6);
    EXPECT_EQ(veldindex(0, 1, 4), 1);
}

TEST(CardLayout, UpAndDownAcrossPairs)
{
    // 3 rows per pair, 2 pairs.
    struct Geval {
        tkaartcel van;
        int d;
        std::optional<tkaartcel> naar;
    };
    const Geval gevallen[] = {
        {{1, 1}, 1, tkaartcel{1, 2}},
        {{1, 2}, 1, tkaartcel{3, 0}},
        {{3, 0}, -1, tkaartcel{1, 2}},
        {{1, 0}, -1, std::nullopt},
        {{3, 2}, 1, std::nullopt},
    };
    for (const Geval& g : gevallen) {
        const auto uit = drawgridomhoog(g.van, g.d, 3, 2);
        EXPECT_EQ(uit.has_value(), g.naar.has_value()) << g.van.col << "," << g.van.row << " " << g.d;
        if (uit && g.naar) {
            EXPECT_EQ(*uit, *g.naar) << g.van.col << "," << g.van.row << " " << g.d;
        }
    }
}

TEST(CardLayout, LeftAndRightStayInsideAndLandOnAField)
{
    // 7 variables, 3 rows per pair, 3 pairs: the last pair holds one field.
    struct Geval {
        tkaartcel van;
        int d;
        tkaartcel naar;
    };
    const Geval gevallen[] = {
        {{1, 1}, 2, {3, 1}},
        {{3, 2}, 2, {5, 0}}, // past the last variable: its row
        {{1, 0}, -2, {1, 0}},
        {{5, 0}, 2, {5, 0}},
        {{5, 0}, -2, {3, 0}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(drawgridverplaats(g.van, g.d, 6, 3, 7), g.naar) << g.van.col << "," << g.van.row << " " << g.d;
}

TEST(CardLayout, WhereABorderCanBeDragged)
{
    // Cell edges 100..200.
    struct Geval {
        int x, row, col;
        std::optional<int> kolom;
    };
    const Geval gevallen[] = {
        {103, 0, 1, 0},             // value column, near its left edge: the column to its left
        {197, 0, 1, 1},             // near its right edge: this column
        {150, 0, 1, std::nullopt},  // the middle
        {107, 0, 1, std::nullopt},  // 7 is no longer near
        {196, 0, 1, std::nullopt},  // 4 is no longer near
        {110, 0, 2, 1},             // name column: 12 on the left
        {194, 0, 2, 2},             // and 7 on the right
        {112, 0, 2, std::nullopt},
        {103, 1, 1, std::nullopt},  // only in row 0
        {12, 0, 0, std::nullopt},   // never left of 13
    };
    for (const Geval& g : gevallen) {
        const int links = g.x < 100 ? 0 : 100, rechts = g.x < 100 ? 60 : 200;
        EXPECT_EQ(candrag(g.x, g.row, g.col, links, rechts), g.kolom) << g.x << " " << g.row << " " << g.col;
    }
}

TEST(CardLayout, ScrollingKeepsNameAndValueTogether)
{
    EXPECT_EQ(kaartlinks(2, 5), 2);
    EXPECT_EQ(kaartlinks(3, 9), 4);
    EXPECT_EQ(kaartlinks(3, 5), 2);
}

TEST(CardLayout, AutofitWidthsPerPair)
{
    auto set = std::make_unique<tsetup>();
    tvariabele& getal = test::voegvariabeletoe(*set, "a", soortNumber, 2);
    tvariabele& tekst = test::voegvariabeletoe(*set, "longer name", soortText, 0);
    tvariabele& label = test::voegvariabeletoe(*set, "b", soortLabel, 0);
    label.indeling().labels.voegtoe(1, "a label of seventeen"); // 20 characters
    label.indeling().labels.voegtoe(2, "no");
    tvariabele& multi = test::voegvariabeletoe(*set, "m", soortMultiple, 0);
    multi.indeling().opties.voegtoe(QChar('A'), "option six");
    tpersoon& p = set->nieuwpersoon();
    test::zetreeel(*set, getal, p, 123456789.25L); // a long number does not widen
    test::zettekst(*set, tekst, p, QString(40, QChar('x')));
    const auto breedte = [](const QString& t) { return 3 * static_cast<int>(t.size()); }; // 3 px a letter
    const int teken = 7;
    struct Geval {
        const char* wat;
        std::vector<tvariabele*> vars;
        bool labels;
        std::vector<int> breedtes;
    };
    const std::vector<Geval> gevallen = {
        {"a number alone: 4 characters, the name at least 15", {&getal}, false, {25, 4 * teken}},
        {"a long text: at most 30", {&getal, &tekst}, false, {33 + 10, 30 * teken}},
        {"labels widen only while shown", {&label}, false, {25, 4 * teken}},
        {"shown labels", {&label}, true, {25, 20 * teken}},
        {"answer options", {&multi}, false, {25, 10 * teken}},
        {"a second pair is 12 wider", {&getal, &multi}, false, {25, 4 * teken, 25 + 12, 10 * teken}},
    };
    for (const Geval& g : gevallen) {
        label.toonlabels = g.labels ? 1 : 0;
        const int rijen = g.breedtes.size() > 2 ? 1 : static_cast<int>(g.vars.size());
        EXPECT_EQ(kaartautofit(*set, g.vars, rijen, teken, breedte), g.breedtes) << g.wat;
    }
}
