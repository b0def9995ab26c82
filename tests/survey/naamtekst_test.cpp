/*
 * Checks how a name text such as "1_age%1%1years" is taken apart and put together again. The first
 * test runs a table of texts through seven separate readers, each of which has to cope with
 * missing parts by giving an empty string, 0 or false. The second splits a text into a tnaamdelen
 * and joins that same value again, so it covers both directions. SCOPED_TRACE adds the text of the
 * row to a failure message.
 */
#include <gtest/gtest.h>

#include "survey/vraagtabel/naamtekst.h"

using namespace pm;

namespace {

TEST(NameText, Parser)
{
    const QString vol = "1_age%1%1years%2%21%3%3poll4%4%43%5%52%6%6";
    struct Geval {
        const char* tekst;
        bool vereist;
        const char* naam;
        const char* toelichting;
        int type;
        const char* tekst3;
        int getal4, getal5;
    };
    // In "2_q%1%1c%3%3poll12%4%43%5%52%6%6" the digits after poll give "12", the 3 follows %4%4
    // and the 2 follows %5%5; without a %2%2 part the type stays 0. Required needs both characters
    // "1_", so "1" alone gives false.
    const Geval gevallen[] = {
        {"1", false, "", "", 0, "", 0, 0},
        {"1_", true, "", "", 0, "", 0, 0},
        {"1_age", true, "age", "", 0, "", 0, 0},
        {"2_age", false, "age", "", 0, "", 0, 0},
        {"1_age%1%1years", true, "age", "years", 0, "", 0, 0},
        {"2_q%1%1note%2%21", false, "q", "note", 1, "", 0, 0},
        {"2_q", false, "q", "", 0, "", 0, 0},
        {"2_q%1%1c%3%3poll12%4%43%5%52%6%6", false, "q", "c", 0, "12", 3, 2},
        {"1_age%1%1years%2%21%3%3poll4%4%43%5%52%6%6", true, "age", "years", 1, "4", 3, 2},
        {"2_q%1%1c%2%2x%3%3poll7", false, "q", "c", 0, "", 0, 0}, // no %4%4: no count text
        {"", false, "", "", 0, "", 0, 0},
    };
    for (const Geval& g : gevallen) {
        const QString t = QString::fromUtf8(g.tekst);
        SCOPED_TRACE(g.tekst);
        EXPECT_EQ(isvereist(t), g.vereist);
        EXPECT_EQ(geefvariabelenaam(t), g.naam);
        EXPECT_EQ(geeftoelichting(t), g.toelichting);
        EXPECT_EQ(geeftype(t), g.type);
        EXPECT_EQ(geeftekst3(t), g.tekst3);
        EXPECT_EQ(geefgetal4(t), g.getal4);
        EXPECT_EQ(geefgetal5(t), g.getal5);
    }
    // An explanation of 300 characters comes back cut to 255.
    EXPECT_EQ(geeftoelichting("2_q%1%1" + QString(300, 'x')).size(), 255);
}

TEST(NameText, SplitAndJoinOfTheNamePage)
{
    struct Geval {
        const char* tekst;
        const char* naam;
        const char* toelichting;
        bool vereist;
        const char* terug; // as OK stores it unchanged
    };
    // Joining writes the full form, so terug differs from tekst where the prefix or %1%1 was
    // absent: "2_age" gains an empty explanation and "x" gains "2_" as well.
    const Geval gevallen[] = {
        {"1_age%1%1years", "age", "years", true, "1_age%1%1years"},
        {"2_age%1%1", "age", "", false, "2_age%1%1"},
        {"2_age", "age", "", false, "2_age%1%1"},
        {"x", "x", "", false, "2_x%1%1"},
        {"x%1%1note", "x%1%1note", "", false, "2_x%1%1note%1%1"}, // a name part under 2 characters
        {"", "", "", false, "2_%1%1"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        const tnaamdelen d = splitsnaamtekst(QString::fromUtf8(g.tekst));
        EXPECT_EQ(d.naam, g.naam);
        EXPECT_EQ(d.toelichting, g.toelichting);
        EXPECT_EQ(d.vereist, g.vereist);
        EXPECT_EQ(voegnaamsamen(d), g.terug);
    }
}

} // namespace
