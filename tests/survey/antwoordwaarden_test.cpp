/*
 * Checks how typed texts, list rows, check boxes, slider positions and marked cells turn into
 * stored answers and back. The tests call the conversion functions directly, without a window, and
 * hold missing answers against ontbrekendint and ontbrekendreeel. The two table-driven tests name
 * the current row through SCOPED_TRACE, so that a failure in the loop tells which row it came
 * from.
 */
#include <gtest/gtest.h>

#include "core/vars.h"
#include "survey/antwoordwaarden.h"

using namespace pm;

namespace {

// Looks up each number from 0 to 63 in codealfabet, so the letters come in ascending order of the
// members, and an empty set gives an empty text.
QString setcode(const tset& s)
{
    QString t;
    for (int m = 0; m < 64; ++m)
        if (s.bevat(m))
            t += codealfabet[m];
    return t;
}

} // namespace

TEST(AnswerValues, NumberFieldsShowAndReadTheirValues)
{
    struct Geval {
        const char* naam;
        int type;
        const char* getypt;
        std::int32_t geheel;
        long double reeel;
        const char* weer; // shown again
    };
    // Of geheel and reeel only the one that belongs to the type is compared; the other is a filler
    // 0.
    const Geval gevallen[] = {
        {"whole number", 1, "42", 42, 0, "42"},
        {"negative whole number", 1, "-7", -7, 0, "-7"},
        {"empty whole number is missing", 1, "", ontbrekendint, 0, ""},
        {"a star alone is missing", 1, "*", ontbrekendint, 0, ""},
        {"a minus alone is missing", 1, "-", ontbrekendint, 0, ""},
        {"decimal with a point", 2, "1.75", 0, 1.75L, "1.75"},
        {"decimal with a comma and blanks", 2, " 1,5 ", 0, 1.5L, "1.5"},
        {"empty decimal is missing", 2, "", 0, ontbrekendreeel, ""},
        {"a minus alone as decimal is missing", 2, "-", 0, ontbrekendreeel, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tgegrecord w;
        // Empty text or a lone sign must be accepted too: the call returns true and stores the
        // missing value.
        ASSERT_TRUE(editwaarde(g.type, QString::fromUtf8(g.getypt), w));
        if (g.type == 1)
            EXPECT_EQ(w.intwaarde, g.geheel);
        else
            EXPECT_EQ(double(w.reeelwaarde), double(g.reeel));
        // A type without a text shows up as "?" in the failure, where reading the empty optional
        // would be undefined.
        EXPECT_EQ(edittekst(g.type, w).value_or(QStringLiteral("?")), QString::fromUtf8(g.weer));
    }
}

TEST(AnswerValues, TextFieldsKeepTheTextAndOtherTypesAreNone)
{
    tgegrecord w;
    ASSERT_TRUE(editwaarde(0, QStringLiteral(" Anna "), w));
    EXPECT_EQ(edittekst(0, w), QStringLiteral(" Anna "));
    EXPECT_FALSE(edittekst(3, w).has_value());
    EXPECT_FALSE(editwaarde(3, QStringLiteral("x"), w));
}

TEST(AnswerValues, ListCheckBoxAndSlider)
{
    // Rows count from 0 and stored choices from 1, so choice 2 is row 1; row -1, nothing selected,
    // stands for missing.
    EXPECT_EQ(lijstindex(ontbrekendint), -1);
    EXPECT_EQ(lijstindex(2), 1);
    EXPECT_EQ(lijstwaarde(-1), ontbrekendint);
    EXPECT_EQ(lijstwaarde(0), 1);
    EXPECT_FALSE(vinkje(ontbrekendint));
    EXPECT_FALSE(vinkje(2));
    EXPECT_TRUE(vinkje(1));
    EXPECT_EQ(vinkwaarde(false), 2) << "an unticked box is an answer, never missing";
    EXPECT_EQ(vinkwaarde(true), 1);
    EXPECT_FALSE(schuifpositie(ontbrekendint).has_value());
    EXPECT_EQ(schuifpositie(7), 7);
}

TEST(AnswerValues, CheckCellsAreTheMembersOfTheirAnswerItems)
{
    // The codes the response data set gives the items: A, B, C, ...
    EXPECT_EQ(setcode(checkcelset({true, false, true})), QStringLiteral("AC"));
    EXPECT_EQ(checkcellen(checkcelset({true, false, true}), 3), (std::vector<bool>{true, false, true}));
    // With 32 ticked cells the 30 stored ones are A to Z (26) and a to d (4), hence the ending
    // "Zabcd".
    std::vector<bool> alle(32, true);
    const tset s = checkcelset(alle);
    EXPECT_EQ(setcode(s).size(), 30) << "cells after the 30th are not stored";
    EXPECT_TRUE(setcode(s).endsWith(QStringLiteral("Zabcd")));
    const std::vector<bool> terug = checkcellen(s, 32);
    EXPECT_TRUE(terug[29]);
    EXPECT_FALSE(terug[30]);
    EXPECT_FALSE(terug[31]);
}

TEST(AnswerValues, OneMarkedCell)
{
    EXPECT_EQ(keuzewaarde({false, true, false}), 2);
    EXPECT_EQ(keuzewaarde({false, false}), ontbrekendint);
    EXPECT_EQ(keuzecellen(3, 3), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(keuzecellen(ontbrekendint, 2), (std::vector<bool>{false, false}));
    // Choice 9 lies outside the two cells and marks none of them.
    EXPECT_EQ(keuzecellen(9, 2), (std::vector<bool>{false, false}));
}

TEST(AnswerValues, NumberFieldKeys)
{
    struct Toets {
        QChar c;
        bool geheel, reeel, tekst;
    };
    const Toets toetsen[] = {
        {QChar('\b'), true, true, true}, {QChar('\r'), true, true, true}, {QChar(27), true, true, true},
        {QChar('*'), true, true, true},  {QChar('-'), true, true, true},  {QChar('0'), true, true, true},
        {QChar('9'), true, true, true},  {QChar(','), false, true, true}, {QChar('.'), false, true, true},
        {QChar('a'), false, false, true}, {QChar(' '), false, false, true}, {QChar('+'), false, false, true},
        {QChar('e'), false, false, true},
    };
    for (const Toets& t : toetsen) {
        SCOPED_TRACE(QString(t.c).toStdString());
        EXPECT_EQ(editlaatdoor(1, t.c), t.geheel);
        EXPECT_EQ(editlaatdoor(2, t.c), t.reeel);
        EXPECT_EQ(editlaatdoor(0, t.c), t.tekst);
    }
}
