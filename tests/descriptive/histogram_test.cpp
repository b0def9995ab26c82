// The histogram view's control states, as one function of the data set's division, the layout,
// the variable's type, the chart kind, the profile switches and the check states.
#include <gtest/gtest.h>

#include "core/vars.h"
#include "descriptive/histogram.h"

using namespace pm;

namespace {

using B = tbediening;
// The three values are visible, enabled and checked, in that order.
constexpr B aan{true, true, false};
constexpr B uit{false, true, false};   // hidden
constexpr B grijs{true, false, false}; // disabled
constexpr B vinkje{true, true, true};

// One row of the table: the input and the control states expected from it. Not every part of a
// state is compared: for gemiddelde only the visibility counts, for bitbtn1 and button2 only
// whether they are enabled.
struct Geval {
    const char* naam;
    thistinvoer in;
    B checknormaal, button3, gemiddelde, checkcumul, cumulatief1, waarschijnlijkheid1, bitbtn1, button2;
    std::array<bool, 6> speed;
    // Number of the pressed speed button, counted from 1; 0 when the data set is not divided and
    // no button shows.
    int ingedrukt;
};

// The base case: a number variable with every other input at its default, so a row states only
// what differs.
thistinvoer getal()
{
    thistinvoer in;
    in.soort = soortNumber;
    return in;
}
// Works on its own copy of the input and returns it, so changes can be stacked: met(...,
// gesplitst(2)) alters a divided case.
thistinvoer met(std::function<void(thistinvoer&)> f, thistinvoer in = getal())
{
    f(in);
    return in;
}
// In the rows below, modus 1 stands for small charts, 2 for side by side and 3 for stacked.
thistinvoer gesplitst(std::uint8_t modus, bool staven = true)
{
    return met([&](thistinvoer& in) {
        in.gesplitst = true;
        in.groepmodus = modus;
        in.staven = staven;
    });
}

constexpr std::array<bool, 6> geen{};
// The first three buttons belong to bars and the last three to lines, so a divided chart shows one
// half or the other.
constexpr std::array<bool, 6> staaf{true, true, true, false, false, false};
constexpr std::array<bool, 6> lijn{false, false, false, true, true, true};

// In these rows bitbtn1 is enabled only without percentages or cumulation, and when divided only
// side by side; button2 is greyed only for the label and multiple types. A profile switch that is
// off also drops the check: with histcumulatief false, cumul = true still gives a hidden,
// unchecked control. A polygon hides cumulatief1 but lets it keep its check.
const std::vector<Geval> gevallen = {
    {"getal, niet verdeeld", getal(), aan, aan, aan, aan, aan, aan, aan, aan, geen, 0},
    {"label", met([](auto& i) { i.soort = soortLabel; i.normaal = true; }),
     grijs, grijs, uit, aan, aan, grijs, aan, grijs, geen, 0},
    {"meerkeuze", met([](auto& i) { i.soort = soortMultiple; }),
     grijs, grijs, aan, aan, aan, grijs, aan, grijs, geen, 0},
    {"geheel, normaal aangevinkt", met([](auto& i) { i.soort = soortInteger; i.normaal = true; }),
     vinkje, aan, aan, aan, aan, aan, aan, aan, geen, 0},
    {"verdeeld, kleine grafieken", gesplitst(1), {false, false, false}, uit, aan, aan, aan, uit, grijs, aan, staaf, 3},
    {"verdeeld, naast elkaar", gesplitst(2), {false, false, false}, uit, uit, aan, aan, uit, aan, aan, staaf, 1},
    {"verdeeld, gestapeld", gesplitst(3), {false, false, false}, uit, uit, aan, aan, uit, grijs, aan, staaf, 2},
    {"verdeeld, lijnen klein", gesplitst(1, false), {false, false, false}, uit, aan, aan, uit, uit, grijs, aan, lijn, 4},
    {"verdeeld, lijnen naast elkaar", gesplitst(2, false), {false, false, false}, uit, uit, aan, uit, uit, aan, aan, lijn, 6},
    {"verdeeld, lijnen gestapeld", gesplitst(3, false), {false, false, false}, uit, uit, aan, uit, uit, grijs, aan, lijn, 5},
    {"verdeeld, normaal was aangevinkt", met([](auto& i) { i.normaal = true; }, gesplitst(2)),
     {false, false, false}, uit, uit, aan, aan, uit, aan, aan, staaf, 1},
    {"schakelaar normaal uit", met([](auto& i) { i.histnormaal = false; i.normaal = true; }),
     {false, true, false}, aan, aan, aan, aan, aan, aan, aan, geen, 0},
    {"schakelaar cumulatief uit", met([](auto& i) { i.histcumulatief = false; i.cumul = true; }),
     aan, aan, aan, {false, true, false}, {false, true, false}, aan, aan, aan, geen, 0},
    {"schakelaar normaliteit uit", met([](auto& i) { i.histnormaliteit = false; }),
     aan, uit, aan, aan, aan, uit, aan, aan, geen, 0},
    {"procent aangevinkt", met([](auto& i) { i.procent = true; }), aan, aan, aan, aan, aan, aan, grijs, aan, geen, 0},
    {"cumulatief aangevinkt", met([](auto& i) { i.cumul = true; }),
     aan, aan, aan, vinkje, vinkje, aan, grijs, aan, geen, 0},
    {"cumulatief bij een polygoon", met([](auto& i) { i.cumul = true; i.staven = false; }),
     aan, aan, aan, vinkje, {false, true, true}, aan, grijs, aan, geen, 0},
    {"procent, verdeeld naast elkaar", met([](auto& i) { i.procent = true; }, gesplitst(2)),
     {false, false, false}, uit, uit, aan, aan, uit, grijs, aan, staaf, 1},
};

TEST(Histogrambediening, AlsTabel)
{
    for (const Geval& g : gevallen) {
        // Names the row in each failure message, since all rows run through the same expectations.
        SCOPED_TRACE(g.naam);
        const thistbediening b = histbediening(g.in);
        EXPECT_EQ(b.checknormaal, g.checknormaal);
        // The menu item must match its check box in full, so both are held against one expected
        // value.
        EXPECT_EQ(b.normaleverdeling1, g.checknormaal);
        EXPECT_EQ(b.button3, g.button3);
        EXPECT_EQ(b.waarschijnlijkheid1, g.waarschijnlijkheid1);
        // Both check boxes share one expected visibility; their checks are left out here and the
        // next test looks at the one of checkbox1.
        EXPECT_EQ(b.checkbox1.zichtbaar, g.gemiddelde.zichtbaar);
        EXPECT_EQ(b.checkbox2.zichtbaar, g.gemiddelde.zichtbaar);
        EXPECT_EQ(b.checkcumul, g.checkcumul);
        EXPECT_EQ(b.cumulatief1, g.cumulatief1);
        EXPECT_EQ(b.bitbtn1.ingeschakeld, g.bitbtn1.ingeschakeld);
        EXPECT_EQ(b.button2.ingeschakeld, g.button2.ingeschakeld);
        // indeling1 is enabled exactly when button2 is.
        EXPECT_EQ(b.indeling1.ingeschakeld, g.button2.ingeschakeld);
        EXPECT_EQ(b.speedzichtbaar, g.speed);
        EXPECT_EQ(b.speedingedrukt, g.ingedrukt);
        EXPECT_EQ(b.menucaption, g.in.staven ? QStringLiteral("Bar chart") : QStringLiteral("Frequency polygon"));
    }
}

TEST(Histogrambediening, KnoppenEnOnderschriften)
{
    thistinvoer in = getal();
    in.knoppen = false;
    EXPECT_FALSE(histbediening(in).panel1);
    // The same input is used again, so the button panel is still off while the check is tested.
    in.gemiddelde = true;
    EXPECT_TRUE(histbediening(in).checkbox1.aangevinkt) << "Mean keeps its check";
    EXPECT_EQ(histcaption(false, QStringLiteral("File: a.ppn")), QStringLiteral("Frequency polygon | File: a.ppn"));
    // The inverse of the pressed button in the table above: side by side presses 1 for bars and 6
    // for lines, and both tags lead back to modus 2.
    const std::pair<int, int> tags[] = {{1, 2}, {6, 2}, {2, 3}, {5, 3}, {3, 1}, {4, 1}};
    for (auto [tag, modus] : tags)
        EXPECT_EQ(histgroepmodus(tag), modus) << tag;
}

} // namespace
