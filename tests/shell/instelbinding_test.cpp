/*
 * Checks the table of rows that ties the controls of the settings editor to profile fields, and
 * the helpers that turn some settings into text and back. The table is first held against a
 * handwritten set of field numbers, then checked for double use of a field and for the order of
 * the pages. The remaining tests call the conversions directly with small tables of values,
 * including input that has to be refused.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <map>

#include "shell/instelbinding.h"
#include "testsupport.h"

using namespace pm;

namespace {
// The fields the editor's pages show, page by page as a teacher sees them.
const QSet<int> kGetoond = {
    // General
    42, 72, 103, 52, 118, 120, 140, 98, 119, 202, 319, 210, 43, 8, 12, 16, 4, 204,
    // Data analysis
    95, 97, 186, 187, 188, 318, 213, 145, 76, 211, 212, 85, 80, 215, 101, 173, 172, 105, 106, 110, 171, 109, 229,
    111, 116, 117, 113, 112, 107, 108, 104, 114, 115, 218, 219, 221, 222, 223, 224, 67, 68, 159, 161, 160, 99, 100,
    174, 185, 164, 165, 166, 167, 168, 169, 170, 156, 157, 155, 158, 148, 151, 216, 217, 162, 163, 189, 228, 230,
    231, 226, 225, 81,
    // Simulations
    121, 122, 191, 321, 125, 322, 124, 132, 133, 123, 179, 130, 180, 131, 184, 182, 400, 401, 142, 136, 64, 183, 239,
    300, 240, 272, 268, 246, 280, 241, 235, 236, 238, 256, 260, 243, 308, 292, 242, 244, 245, 199, 309, 312, 316,
    86, 94, 88, 91, 92, 93,
    // Probability
    194, 195, 197, 208, 323, 264, 146, 209, 45, 47, 48, 49, 50, 51, 31, 102, 214, 372, 373, 376, 380, 384, 388, 392,
    396,
    // Testing hypotheses, Trees, Economic applications, Make data
    55, 54, 56, 58, 37, 150, 190, 66, 176, 233, 38, 192, 234, 196, 200, 296, 65, 203, 89, 90, 201, 198, 126, 129,
    137, 138, 139, 143,
};
// Tick boxes shown without a switch that we bind: the law of small numbers tile and three
// options of the sampling-for-a-proportion window.
const QSet<int> kEigenKeuze = {127, 82, 83, 84};
} // namespace

TEST(Instelbinding, EveryShownFieldHasAControlOfItsKind)
{
    // Being a set, this hides a field that is bound twice; the next test counts the rows per field
    // for that reason.
    QSet<int> gebonden;
    for (const tinstelbinding& b : instelbindingen()) {
        SCOPED_TRACE(b.tekst);
        const int soort = nodigeveldsoort(b.soort);
        // A negative kind marks a row that needs no field, so its field number has to be -1 and it
        // stays out of the comparison at the end.
        if (soort < 0) {
            EXPECT_EQ(b.veld, -1) << "a control without a field names none";
            continue;
        }
        const tinstelveld* v = zoekinstelveld(b.veld);
        // Fatal, because the next line reads through the pointer; the set comparison after the
        // loop is then not reached.
        ASSERT_NE(v, nullptr) << "field " << b.veld << " is no field of the profile";
        EXPECT_EQ(v->soort, soort) << "field " << b.veld << " (" << v->sleutel << ")";
        gebonden.insert(b.veld);
    }
    // Equality works both ways: a listed field without a control fails, and so does a bound field
    // that is in neither list. The message gives the size of each difference.
    EXPECT_EQ(gebonden, kGetoond + kEigenKeuze) << "missing: " << (kGetoond + kEigenKeuze - gebonden).size()
                                                << ", extra: " << (gebonden - kGetoond - kEigenKeuze).size();
}

TEST(Instelbinding, OnlySwitch103HasTwoControlsBothInTheMainMenuGroup)
{
    // Rows without a field are left out, otherwise they would all gather under -1 and look like
    // one field with many controls.
    std::map<int, std::vector<const tinstelbinding*>> perveld;
    for (const tinstelbinding& b : instelbindingen())
        if (b.veld >= 0)
            perveld[b.veld].push_back(&b);
    for (const auto& [veld, rijen] : perveld) {
        if (veld == sw::selbol_kansrek)
            continue;
        EXPECT_EQ(rijen.size(), 1u) << "field " << veld;
    }
    // The lookup adds an empty list when the switch has no row at all, so the size check below
    // fails in the normal way.
    const auto& kansrek = perveld[sw::selbol_kansrek];
    ASSERT_EQ(kansrek.size(), 2u);
    for (const tinstelbinding* b : kansrek) {
        EXPECT_STREQ(b->groepnaam, "LMDCheckhoofdmenu");
        EXPECT_STREQ(b->tekst, "Probability");
    }
}

TEST(Instelbinding, PagesInTabOrderWithoutTheRemovedItem)
{
    const std::vector<QString> verwacht = {
        "General", "Data analysis/General", "Data analysis/Graph", "Data analysis/Table",
        "Data analysis/Statistics", "Data analysis/Options", "Simulations/Menu",
        "Simulations/Sampling for proportion", "Simulations/Divers", "Simulations/Random numbers", "Probability",
        "Testing hypotheses", "Trees", "Economic applications", "Make data"};
    // The comparison covers order as well as content, so a page that is missing, moved or listed
    // twice fails.
    EXPECT_EQ(instelpaginas(), verwacht) << "every page is one run of rows";
    for (const tinstelbinding& b : instelbindingen())
        EXPECT_STRNE(b.tekst, "What distribution is it?");
}

TEST(Instelbinding, HiddenProportionShownAndTakenBack)
{
    // The number is the proportion in thousandths, so 250 stands for 0.25, and -1 means that there
    // is none. The first table is used from number to text, the second from text to number.
    struct Geval {
        const char* naam;
        std::int32_t duizendsten;
        const char* tekst;
    };
    // Writing does not limit the value: 1500 becomes 1.5, although reading accepts only what lies
    // between 0 and 1.
    const Geval getoond[] = {
        {"none", -1, ""}, {"quarter", 250, "0.25"}, {"smallest", 1, "0.001"}, {"largest", 999, "0.999"},
        {"half", 500, "0.5"}, {"outside the range as it is", 1500, "1.5"},
    };
    for (const Geval& g : getoond)
        EXPECT_EQ(geheimekanstekst(g.duizendsten), QString::fromLatin1(g.tekst)) << g.naam;

    // Both 0 and 1 fall outside the range and give -1, just like text that is no number. Other
    // values are rounded to the nearest thousandth: 0.2506 is 250.6 thousandths and gives 251.
    const Geval gelezen[] = {
        {"point", 250, "0.25"},      {"comma", 250, "0,25"},   {"blanks", 250, " 0.25 "}, {"one", -1, "1"},
        {"zero", -1, "0"},           {"negative", -1, "-0.5"}, {"no number", -1, "abc"},  {"empty", -1, ""},
        {"rounded down", 250, "0.2504"}, {"rounded up", 251, "0.2506"},
    };
    for (const Geval& g : gelezen)
        EXPECT_EQ(leesgeheimekans(QString::fromLatin1(g.tekst)), g.duizendsten) << g.naam;
}

TEST(Instelbinding, HiddenProportionAndMarginFollowTheDecimalSeparator)
{
    test::Separators komma(QChar(','), QChar('.'));
    EXPECT_EQ(geheimekanstekst(250), QStringLiteral("0,25"));
    // What is written with a comma must be read back as the same 250, so both directions have to
    // follow the same separator.
    EXPECT_EQ(leesgeheimekans(geheimekanstekst(250)), 250);
    EXPECT_EQ(margetekst(2.5L), QStringLiteral("2,5"));
    EXPECT_EQ(leesmarge(margetekst(2.5L), 7), 2.5L);
}

TEST(Instelbinding, MarginKeepsItsValueForTextThatIsNoNumber)
{
    // The second argument is the value to keep, returned only when the text holds no number; here
    // 7 is ignored and 2.5 comes back.
    EXPECT_EQ(leesmarge(QStringLiteral("2,5"), 7), 2.5L);
    EXPECT_EQ(leesmarge(QStringLiteral(" 3 "), 7), 3.0L);
    EXPECT_EQ(leesmarge(QStringLiteral("abc"), 7), 7.0L);
    EXPECT_EQ(leesmarge(QString(), 7), 7.0L) << "the reader's missing value does not leak in";
}

TEST(Instelbinding, TurboList)
{
    EXPECT_EQ(turbo_index(50), 0);
    EXPECT_EQ(turbo_index(5000), 5);
    // A size outside the list gives -1, yet its caption can still be made, since that uses the
    // number itself.
    EXPECT_EQ(turbo_index(300), -1);
    EXPECT_EQ(turbocaption(300), QStringLiteral("Turbo 300"));
}
