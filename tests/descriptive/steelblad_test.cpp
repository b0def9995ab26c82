// Stem-and-leaf plots: stems, leaves and group plots from sorted values, and their tables and
// text.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "descriptive/steelblad.h"
#include "output/tabel.h"

using namespace pm;

namespace {

// Each value carries both class codes. Leaving them at 0 makes one undivided group.
std::vector<tsort> waarden(std::initializer_list<long double> xs, std::int32_t k1 = 0, std::int32_t k2 = 0)
{
    std::vector<tsort> r;
    for (long double x : xs) r.emplace_back(x, k1, k2);
    return r;
}

// The first list is taken by value, so the caller's own stays unchanged. Lists must be joined
// class by class, because a change of class starts a new plot.
std::vector<tsort> samen(std::vector<tsort> a, const std::vector<tsort>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The second code appears only when it is not 0, so (0, 1) reads "g: 0 1" but (0, 0) reads "g: 0".
QString kop(std::int32_t k1, std::int32_t k2) { return QStringLiteral("g: %1").arg(k1) + (k2 ? QStringLiteral(" %1").arg(k2) : QString()); }

// The list must hold at least one value, since front() gives the starting bounds. The empty case
// therefore calls maaksteelbladen directly.
tsteelbladen blad(const std::vector<tsort>& w, bool gesplitst = false)
{
    long double lo = w.front().waarde, hi = w.front().waarde;
    // The bounds come from a scan of the whole list, because values may be sorted within a class
    // only. They span all groups, so the plots share one set of stems.
    for (const tsort& s : w) {
        lo = std::min(lo, s.waarde);
        hi = std::max(hi, s.waarde);
    }
    return maaksteelbladen(w, lo, hi, gesplitst, kop);
}

QStringList rij(const ttabel& t, int r)
{
    QStringList c;
    for (int k = 0; k < t.aantalkolommen(); ++k) c << t.cel(r, k).tekst;
    return c;
}

TEST(Steelblad, StemsAreTensAndLeavesUnits)
{
    const struct {
        const char* naam;
        std::vector<tsort> w;
        QStringList stammen, bladen;
    } gevallen[] = {
        {"three stems", waarden({3, 7, 12, 15, 15, 28}), {"0", "1", "2"}, {"37", "255", "8"}},
        {"a stem without values keeps an empty line", waarden({3, 35}), {"0", "1", "2", "3"}, {"3", "", "", "5"}},
        {"Number values lose their fraction", waarden({10.9L, 19.2L, 31.5L}), {"1", "2", "3"}, {"09", "", "1"}},
        // Negative values get stems of their own: -0 holds -1..-9, never stem 0.
        {"negative values", waarden({-12, -3, 0, 5}), {"-1", "-0", "0"}, {"2", "3", "05"}},
    };
    for (const auto& g : gevallen) {
        const tsteelbladen s = blad(g.w);
        EXPECT_EQ(s.stammen, g.stammen) << g.naam;
        ASSERT_EQ(s.bladen.size(), 1u) << g.naam;
        EXPECT_EQ(s.bladen[0].regels, g.bladen) << g.naam;
        EXPECT_TRUE(s.bladen[0].koptekst.isEmpty()) << g.naam;
        for (const QString& r : s.bladen[0].regels)
            for (QChar c : r) EXPECT_TRUE(c >= '0' && c <= '9') << g.naam;
    }
}

// Both ends of the range count: 0 to 200 needs stems 0 to 20, which is 21. A range of 1e7 would
// need about a million and must throw. A single value, with range 0, still gives a plot, while an
// empty list gives none.
TEST(Steelblad, RangeOf200GivesAtMost21StemsAndAHugeRangeIsRefused)
{
    std::vector<tsort> w;
    for (int x = 5; x <= 205; x += 5) w.emplace_back(x, 0, 0);
    EXPECT_LE(blad(w).stammen.size(), 21);
    EXPECT_EQ(blad(waarden({0, 200})).stammen.size(), 21);
    EXPECT_THROW(blad(waarden({0, 1e7L})), RangeError);
    EXPECT_TRUE(blad(waarden({0})).bladen.size() == 1);
    EXPECT_TRUE(maaksteelbladen({}, 0, 0, false, kop).bladen.empty());
}

TEST(Steelblad, GroupsStartAPlotEachAndTheFirstClassAlwaysHasOne)
{
    // Three groups: three single tables, also when pairs are asked for.
    const tsteelbladen drie = blad(samen(samen(waarden({1, 12}, 0), waarden({5}, 1)), waarden({22}, 2)), true);
    ASSERT_EQ(drie.bladen.size(), 3u);
    EXPECT_EQ(drie.bladen[2].koptekst, "g: 2");
    // The highest value, 22, sets stems 0 to 2 for all groups, so this group has two empty lines
    // before its only leaf.
    EXPECT_EQ(drie.bladen[2].regels, (QStringList{"", "", "2"}));
    const auto tabellen = steelbladtabellen(drie, "x", true, true);
    ASSERT_EQ(tabellen.size(), 3u);
    for (const auto& t : tabellen) EXPECT_EQ(t->aantalkolommen(), 2);
    EXPECT_EQ(rij(*tabellen[1], 0), (QStringList{"x", "g: 1"}));

    // The first class has no values: its plot is there all the same, empty.
    const tsteelbladen leeg = blad(waarden({4, 14}, 1), true);
    ASSERT_EQ(leeg.bladen.size(), 2u);
    EXPECT_EQ(leeg.bladen[0].koptekst, "g: 0");
    EXPECT_EQ(leeg.bladen[0].regels, (QStringList{"", ""}));
    EXPECT_EQ(leeg.bladen[1].regels, (QStringList{"4", "4"}));

    // Two divisions: a change of either class starts a plot.
    const tsteelbladen twee = blad(samen(waarden({1}, 0, 0), waarden({2}, 0, 1)), true);
    ASSERT_EQ(twee.bladen.size(), 2u);
    EXPECT_EQ(twee.bladen[1].koptekst, "g: 0 1");
}

TEST(Steelblad, PairsReadFromTheStemOutwardAndTheirTextIsTabbed)
{
    const tsteelbladen s = blad(samen(waarden({3, 12, 15, 17}, 0), waarden({8, 21}, 1)), true);
    auto tabellen = steelbladtabellen(s, "mark", true, true);
    ASSERT_EQ(tabellen.size(), 1u);
    const ttabel& t = *tabellen[0];
    ASSERT_EQ(t.aantalkolommen(), 3);
    ASSERT_EQ(t.aantalrijen(), 4);
    // The header row comes before the stems, so row 2 is stem 1. The left leaves 2, 5, 7 are
    // reversed to "752", which puts the smallest next to the stem; the right alignment of that
    // column keeps them against it.
    EXPECT_EQ(rij(t, 0), (QStringList{"g: 0", "mark", "g: 1"}));
    EXPECT_EQ(rij(t, 2), (QStringList{"752", "1", ""}));
    EXPECT_EQ(t.cel(1, 0).uitlijning, uitlijningrechts);
    EXPECT_EQ(t.cel(1, 1).uitlijning, uitlijninggecentreerd);
    EXPECT_EQ(t.cel(1, 2).uitlijning, uitlijninglinks);
    for (const tlijn& l : t.lijnen) EXPECT_TRUE(t.geldig(l));
    EXPECT_EQ(t.lijnen.size(), 3u);
    EXPECT_FALSE(t.kader);

    // Without pairs the same plots give two tables and the left leaves read upward.
    const auto los = steelbladtabellen(s, "mark", true, false);
    ASSERT_EQ(los.size(), 2u);
    EXPECT_EQ(rij(*los[0], 2), (QStringList{"1", "257"}));

    // An empty cell still writes its tab, as in "752\t1\t", so the columns keep their places. Two
    // blank lines separate the title from the table.
    EXPECT_EQ(steelbladtekst("Data", tabellen),
              (QStringList{"Data", "", "", "g: 0\tmark\tg: 1", "3\t0\t8", "752\t1\t", "\t2\t1"}));
}

} // namespace
