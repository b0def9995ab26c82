/*
 * Pins down shared constants, small lookup functions and the start-up state that other code reads
 * as globals. The constant tests compare exact values, because callers recognise a missing or
 * undefined value by equality. The last test writes to the globals first and then calls initvars,
 * so a reset that does nothing would show.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/vars.h"
#include "platform/codepage.h"

using namespace pm;

TEST(Codealfabet, StoredImage)
{
    ASSERT_EQ(codealfabet.size(), 63);
    QByteArray image = encode1252(codealfabet);
    // Lower case starts at index 37, so 'e' stands at 41. Index 45, right after 'h', holds a
    // second 'e', which is why 'j' is not found.
    EXPECT_EQ(image, QByteArray("0123456789ABCDEFGHIJKLMNOPQRSTU\xFFVWXYZabcdefgheiklmnopqrstuvwxyz"));
    EXPECT_EQ(codealfabet.indexOf(QChar('j')), -1);
    EXPECT_EQ(codealfabet[41], QChar('e'));
    EXPECT_EQ(codealfabet[45], QChar('e'));
}

TEST(Markers, MissingAndUndefined)
{
    EXPECT_EQ(ontbrekendreeel, 1e100L);
    EXPECT_NE(ontbrekendreeel, static_cast<long double>(1e100)); // the double widened is another value
    EXPECT_EQ(ontbrekendint, 2147483647);
    EXPECT_EQ(minongedefinieerdint, -2147483647);
    EXPECT_TRUE(legeset.leeg());
}

TEST(Soortindex, TypeWordsToNameIndex)
{
    // The last two pairs are words that are no type; they give index 0.
    const std::pair<std::int32_t, int> cases[] = {{soortInteger, 5}, {soortNumber, 1}, {soortMultiple, 4},
                                                  {soortText, 3},    {soortLabel, 2},  {soortMemo, 6},
                                                  {0, 0},            {3, 0}};
    for (auto [soort, index] : cases)
        EXPECT_EQ(soortindex(soort), index) << soort;
    EXPECT_EQ(waardegrootte[soortindex(soortNumber)], 10);
    EXPECT_EQ(waardegrootte[soortindex(soortMultiple)], 8);
}

TEST(Machtvantien, TableAndRange)
{
    EXPECT_EQ(machtvantien(0), 1.0L);
    EXPECT_EQ(machtvantien(20), 1e20L);
    EXPECT_EQ(machtvantien(-20), 1e-20L);
    EXPECT_EQ(machtvantien(-3), 1e-3L);
    EXPECT_THROW(machtvantien(21), RangeError);
    EXPECT_THROW(machtvantien(-21), RangeError);
}

TEST(Initvars, SetsUpTheSharedState)
{
    // Both values differ from the expected start state, so the checks below prove a reset.
    menukeuze = 5;
    uitvoerregels << QStringLiteral("left over");
    initvars(1024);
    // 624 + 300 leaves 100 of the 1024 passed in, equal to the top margin.
    EXPECT_EQ(vensterprocenten.left, 624);
    EXPECT_EQ(vensterprocenten.top, 100);
    EXPECT_EQ(vensterprocenten.width, 300);
    EXPECT_EQ(vensterprocenten.height, 300);
    EXPECT_EQ(menukeuze, -1);
    EXPECT_FALSE(instellingengeladen);
    EXPECT_TRUE(uitvoerregels.isEmpty());
    EXPECT_EQ(grootfont.pointSize(), 18);
    EXPECT_EQ(kleinfont.pointSize(), 8);
    EXPECT_TRUE(steekproefkeuzes[0]);
    EXPECT_FALSE(steekproefkeuzes[1]);
    EXPECT_EQ(kleuren[0], 0x0000FFu);
    EXPECT_EQ(kleuren[12], 0x000000u);
    EXPECT_EQ(startdecimaalteken, decimaalteken);
}
