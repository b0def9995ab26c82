// The bootstrap model: the parses of its three modes, seeded resamples against exact bootstrap
// values and R's percentile bounds, and the .boot file. Reference values: referenties.R.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "platform/random.h"
#include "resampling/varsbootstrap.h"
#include "resamplinghulp.h"
#include "support/loopbackserver.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

// The eleven values sum to 141.7, which gives the mean 12.8818182, and the sixth in order, 12.9,
// is the median. The seven values of blijnen sum to 106.7. The literal expectations further down
// are worked out from these lists, so changing a value here invalidates them.
const QStringList xlijnen = {"12.1", "14.3", "9.8", "11.0", "15.6", "13.2", "10.4", "12.9", "16.8", "11.7", "13.9"};
const QStringList blijnen = {"14.2", "15.9", "13.1", "16.4", "15.0", "17.3", "14.8"};

QStringList regels(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* s : l)
        r.append(QString::fromLatin1(s));
    return r;
}

} // namespace

TEST(BootParse, TheExampleInEachMode)
{
    tBoot b;
    EXPECT_EQ(b.lijst1.size(), 20);
    EXPECT_EQ(b.lijst1[9], QStringLiteral("  39.7"));
    EXPECT_EQ(b.lijstA, b.lijst1);
    EXPECT_EQ(b.lijstX, b.lijst1);
    // The one-sample list also serves as group A and as x, and group B also serves as y. The three
    // parses below therefore work on two columns of twenty lines.
    EXPECT_EQ(b.lijstY, b.lijstB);
    EXPECT_EQ(b.keuzeregressie, 1);
    EXPECT_EQ(b.maxaantal, 500);

    b.verwerkeen();
    EXPECT_EQ(b.aantal, 20);
    EXPECT_NEAR(b.gemiddelde, 44.43, 1e-12);
    // With twenty values the median is the mean of the tenth and eleventh in order, so it need not
    // be a value from the list.
    EXPECT_NEAR(b.mediaan, 39.6, 1e-12);
    EXPECT_NEAR(b.laagste, 33.8, 1e-15);
    EXPECT_NEAR(b.hoogste, 84.9, 1e-15);
    EXPECT_LE(b.eerstemin, b.gemiddelde);
    EXPECT_GE(b.eerstemax, b.gemiddelde);
    EXPECT_EQ(b.asmin, b.eerstemin); // keuzeeen 0: the means

    ASSERT_TRUE(b.verwerktwee());
    EXPECT_EQ(b.aantalA, 20);
    EXPECT_EQ(b.aantalB, 20);
    // After the two-sample parse aantal covers both groups together, replacing the 20 that the
    // one-sample parse left there.
    EXPECT_EQ(b.aantal, 40);
    EXPECT_NEAR(b.gemiddeldeB, 54.12, 1e-12);
    EXPECT_NEAR(b.mediaanB, 47.15, 1e-12);
    EXPECT_NEAR(b.verschil, 44.43 - 54.12, 1e-12);
    EXPECT_NEAR(b.laagste, 33.8, 1e-15);
    // The range spans both groups: 86.0 lies above the 84.9 that was the highest of the first
    // list, so it must come from group B.
    EXPECT_NEAR(b.hoogste, 86.0, 1e-15);
    EXPECT_EQ(b.steekproef.size(), 40u);

    b.verwerkregressie();
    EXPECT_EQ(b.aantal, 20);
    // The comparison is exact against a long double literal, so a value read through a double
    // would fail here.
    EXPECT_EQ(b.ballen[7]->waarde, 84.9L);
    EXPECT_EQ(b.ballen[7]->waarde2, 46.5L);
    // keuzeregressie 1: the range is that of the slopes
    EXPECT_EQ(b.asmin, b.tweedemin);
    EXPECT_EQ(b.asmax, b.tweedemax);
    EXPECT_LE(b.tweedemin, b.helling);
    EXPECT_GE(b.tweedemax, b.helling);
}

TEST(BootResample, OneSampleAgainstTheExactBootstrapAndRsBounds)
{
    tBoot b;
    b.lijst1 = xlijnen;
    b.verwerkeen();
    EXPECT_NEAR(b.gemiddelde, 12.8818182, 1e-7);
    EXPECT_NEAR(b.mediaan, 12.9, 1e-15);

    // A fixed seed makes the 20000 resamples repeat from run to run, so the statistical bounds
    // below pass or fail consistently.
    programRandom().seed(1);
    const std::size_t n = 20000;
    std::vector<long double> gemiddelden, medianen;
    for (std::size_t i = 0; i < n; ++i) {
        b.trek(0);
        gemiddelden.push_back(b.trekgemiddelde);
        medianen.push_back(b.trekmediaan);
    }
    const tmomenten m = momenten(gemiddelden);
    // The tolerance is about four standard errors of the simulated mean: 0.6239 / sqrt(20000) =
    // 0.0044, times four is 0.018.
    EXPECT_NEAR(m.gemiddelde, 12.8818182, 0.018);
    EXPECT_TRUE(relatief(m.sd, 0.6238799L, 0.03L)); // sqrt(sum((x - mean)^2) / n) / sqrt(n)
    // odd n: P(median <= x(k)) = P(Bin(n, k/n) >= 6), pbinom
    EXPECT_NEAR(aandeel(medianen, opofonder, 12.1L), 0.378631, viersf(0.378631, n));
    // 11.0 is the third value in order, so k = 3: the median is at most 11.0 when at least six of
    // eleven draws hit the three lowest values, each draw with chance 3/11.
    EXPECT_NEAR(aandeel(medianen, opofonder, 11.0L), 0.051247, viersf(0.051247, n));
    // R's 2.5 % and 97.5 % percentile bounds of 10^6 resamples
    EXPECT_NEAR(aandeel(gemiddelden, opofonder, 128.6L / 11 + 1e-9L), 0.0254, 0.0045);
    // The bound is a sum of eleven values divided by 11. Moving it by 1e-9 keeps resamples with
    // exactly that sum on the counted side, whatever the rounding of the division.
    EXPECT_NEAR(aandeel(gemiddelden, opofboven, 155.4L / 11 - 1e-9L), 0.0256, 0.0045);

    // the last resample on show: its places, the work values and the draw indexes agree
    ASSERT_EQ(b.trekking.size(), 11u);
    long double som = 0;
    for (std::size_t i = 0; i < 11; ++i) {
        // trekking holds, for each place, the index of the ball drawn there. The place, the work
        // value and the drawn ball must carry the same number, since the statistics are taken from
        // one and the balls shown from another.
        EXPECT_EQ(b.steekproef[i]->waarde, b.ballen[static_cast<std::size_t>(b.trekking[i])]->waarde);
        EXPECT_EQ(b.waarden[i], b.steekproef[i]->waarde);
        // Drawing a resample does not count its balls. The counts stay at 0 here and rise when
        // balls land in the run.
        EXPECT_EQ(b.getrokken[i], 0);
        som += b.waarden[i];
    }
    // Exact equality holds because the sum is taken over the places in order and in long double.
    // Another order of adding could change the last bit.
    EXPECT_EQ(b.trekgemiddelde, som / 11);
}

TEST(BootResample, TwoSamplesDrawEachGroupFromItsOwnBalls)
{
    tBoot b;
    b.lijstA = xlijnen;
    b.lijstB = blijnen;
    ASSERT_TRUE(b.verwerktwee());
    EXPECT_NEAR(b.verschil, -2.3610390, 1e-7);

    programRandom().seed(2);
    const std::size_t n = 20000;
    std::vector<long double> verschillen;
    for (std::size_t i = 0; i < n; ++i) {
        b.trek(1);
        verschillen.push_back(b.trekverschil);
        for (std::size_t k = 0; k < b.trekking.size(); ++k) {
            // The balls of group A come first, at indexes 0 to 10, and those of B follow at 11 to
            // 17. The places are split the same way, so place 10 must draw an index below 11 and
            // place 11 one from 11 up.
            const bool inA = b.trekking[k] < b.aantalA;
            ASSERT_EQ(inA, k < static_cast<std::size_t>(b.aantalA)) << "place " << k << " drew " << b.trekking[k];
        }
    }
    const tmomenten m = momenten(verschillen);
    EXPECT_NEAR(m.gemiddelde, -2.361039, 0.023);
    // The groups are drawn independently, so the variances of their means add: 0.3892 for A and
    // 0.2436 for B give sqrt(0.6328) = 0.7955.
    EXPECT_TRUE(relatief(m.sd, 0.7955132L, 0.03L));
    EXPECT_NEAR(aandeel(verschillen, opofonder, -3.896104L), 0.0250, 0.0045);
    EXPECT_NEAR(aandeel(verschillen, opofboven, -0.781818L), 0.0250, 0.0045);
    EXPECT_EQ(b.trekmediaanverschil, b.trekmediaanA - b.trekmediaanB);
}

TEST(BootResample, RegressionTakesWholePairs)
{
    tBoot b;
    b.lijstX = regels({"1", "2", "3", "4", "5", "6", "7", "8"});
    b.lijstY = regels({"1.9", "3.2", "3.8", "5.1", "5.7", "7.3", "7.6", "9.4"});
    b.verwerkregressie();
    // The x mean is 4.5 and the y mean 5.5. The cross products sum to 42.8 and the x squares to
    // 42, so the slope is 42.8 / 42 and the constant 5.5 - 4.5 * 1.0190476.
    EXPECT_NEAR(b.helling, 1.0190476, 1e-7); // lm
    EXPECT_NEAR(b.constante, 0.9142857, 1e-7);
    EXPECT_EQ(b.minX, 1);
    EXPECT_EQ(b.maxY, 9.4L);

    programRandom().seed(3);
    const std::size_t n = 20000;
    std::vector<long double> hellingen;
    for (std::size_t i = 0; i < n; ++i) {
        b.trek(2);
        // A resample that draws a single x eight times has no line and reports ongedefinieerd.
        // Such a value would enter the share below as if it were a slope, so it is left out.
        if (b.trekhelling != ongedefinieerd)
            hellingen.push_back(b.trekhelling);
        for (std::size_t k = 0; k < 8; ++k) {
            const tposition& bal = *b.ballen[static_cast<std::size_t>(b.trekking[k])];
            // Both coordinates must come from the same ball. Drawing x and y separately would
            // break the pairing and pull the slopes towards zero.
            ASSERT_EQ(b.steekproef[k]->waarde, bal.waarde);
            ASSERT_EQ(b.steekproef[k]->waarde2, bal.waarde2);
        }
    }
    // The 1e-9 counts resamples whose slope equals the observed one but for rounding, such as
    // those that draw each pair once in another order.
    EXPECT_NEAR(aandeel(hellingen, opofonder, b.helling + 1e-9L), 0.4816, 0.014);
}

TEST(BootResample, RegressionLinesThatDoNotExistWidenNoRange)
{
    struct geval {
        const char* naam;
        QStringList x, y;
        long double helling, constante;
    };
    // The two pairs (1, 2) and (3, 8) give the slope 6 / 2 = 3 and the constant 2 - 3 = -1. The
    // other cases have no spread in x, or no pair at all, so no line exists.
    const geval gevallen[] = {
        {"two pairs", {"1", "3"}, {"2", "8"}, 3, -1},
        {"pairs whose x are all equal", {"2", "2", "2"}, {"1", "5", "7"}, ongedefinieerd, ongedefinieerd},
        {"a single pair", {"4"}, {"4"}, ongedefinieerd, ongedefinieerd},
        {"no pairs", {"a"}, {}, ongedefinieerd, ongedefinieerd},
    };
    programRandom().seed(4);
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tBoot b;
        b.lijstX = g.x;
        b.lijstY = g.y;
        for (std::int32_t keuze : {0, 1}) {
            // The choice is set before the parse because the parse derives asmin and asmax from
            // it.
            b.keuzeregressie = keuze;
            b.verwerkregressie();
            EXPECT_EQ(b.helling, g.helling);
            EXPECT_EQ(b.constante, g.constante);
            // half the resamples of two pairs draw one pair twice: none of them may reach a range
            for (long double grens : {b.eerstemin, b.eerstemax, b.tweedemin, b.tweedemax, b.asmin, b.asmax})
                EXPECT_LT(std::fabs(grens), 1e6L);
            // Without a line both statistics fall back to the range -10 to 10. With one, the axis
            // has to contain the observed value of the chosen statistic.
            if (g.helling == ongedefinieerd) {
                EXPECT_EQ(b.asmin, -10);
                EXPECT_EQ(b.asmax, 10);
                EXPECT_EQ(b.eerstemin, -10);
                EXPECT_EQ(b.tweedemax, 10);
            } else {
                EXPECT_LE(b.asmin, keuze == 0 ? b.constante : b.helling);
                EXPECT_GE(b.asmax, keuze == 0 ? b.constante : b.helling);
            }
        }
    }
}

TEST(BootParse, EmptyModesHaveTheFallbackRanges)
{
    tBoot b;
    b.lijst1 = regels({"", "a"});
    b.lijstA = regels({"1", "2"});
    b.lijstB = regels({"x"});
    b.verwerkeen();
    EXPECT_EQ(b.aantal, 0);
    EXPECT_EQ(b.gemiddelde, ongedefinieerd);
    EXPECT_EQ(b.asmin, -10);
    EXPECT_EQ(b.asmax, 10);
    // Drawing from zero balls must give the undefined value instead of dividing by a count of
    // zero.
    b.trek(0);
    EXPECT_EQ(b.trekgemiddelde, ongedefinieerd);
    // A list without any number is no parse error: the call succeeds with an empty group. Start of
    // the run is what refuses such data.
    ASSERT_TRUE(b.verwerktwee());
    EXPECT_EQ(b.aantalB, 0);
    // The difference needs both groups, so its ranges fall back although group A has values. The
    // value range still follows group A, 1 to 2, and becomes 0 to 100 once both groups are empty.
    EXPECT_EQ(b.eerstemin, -10);
    EXPECT_EQ(b.tweedemax, 10);
    EXPECT_EQ(b.laagste, 1);
    EXPECT_EQ(b.hoogste, 2);
    b.trek(1);
    EXPECT_EQ(b.trekverschil, ongedefinieerd);
    b.lijstA.clear();
    ASSERT_TRUE(b.verwerktwee());
    EXPECT_EQ(b.laagste, 0);
    EXPECT_EQ(b.hoogste, 100);
}

TEST(BootParse, LinesThatDoNotReadAsOneValuePointAtNoValue)
{
    // one sample: blanks inside a line are dropped
    tBoot een;
    een.lijst1 = regels({"12 5", "x", "7"});
    een.verwerkeen();
    EXPECT_EQ(een.aantal, 2);
    EXPECT_EQ(een.ballen[0]->waarde, 125);
    EXPECT_EQ(een.regelindex, (std::vector<std::int32_t>{-1, 0, -1, 1}));

    // two samples: the token parse decides which line points at a value
    tBoot twee;
    twee.lijstA = regels({"12 5", "3"});
    twee.lijstB = regels({"1e5", "4", "length"});
    ASSERT_TRUE(twee.verwerktwee());
    std::vector<long double> w;
    for (const auto& bal : twee.ballen)
        w.push_back(bal->waarde);
    // Here the blank separates values, so "12 5" gives two balls where the one-sample parse reads
    // 125. "1e5" and "length" give none.
    EXPECT_EQ(w, (std::vector<long double>{12, 5, 3, 4}));
    EXPECT_EQ(twee.aantalA, 3);
    EXPECT_EQ(twee.aantalB, 1);
    // Group B's lines follow the two of group A, so its first line is entry 3. A line points at a
    // ball only when it yields exactly one: "3" is ball 2 and "4" is ball 3.
    EXPECT_EQ(twee.regelindex, (std::vector<std::int32_t>{-1, -1, 2, -1, 3, -1}));
    for (std::int32_t i : twee.regelindex)
        EXPECT_LT(i, static_cast<std::int32_t>(twee.getrokken.size()));
    // the line map still reads whole lines: 125, 3, 1e5 and 4
    EXPECT_EQ(twee.aantal, 4);
    EXPECT_EQ(twee.laagste, 3);
    // The highest value comes from "1e5", a line without a ball. The value range and the balls
    // thus rest on different readings of the same lines.
    EXPECT_EQ(twee.hoogste, 1e5L);

    // regression: an x line without its y is dropped
    tBoot reg;
    reg.lijstX = regels({"1", "2", "3", "4"});
    reg.lijstY = regels({"2", "4", "6"});
    reg.verwerkregressie();
    EXPECT_EQ(reg.aantal, 3);
    EXPECT_EQ(reg.regelindex, (std::vector<std::int32_t>{-1, 0, 1, 2, -1}));
    EXPECT_EQ(reg.helling, 2);
    EXPECT_EQ(reg.constante, 0);
    ASSERT_EQ(reg.ballen.size(), 3u);
    EXPECT_EQ(reg.ballen[2]->waarde, 3);
    EXPECT_EQ(reg.ballen[2]->waarde2, 6);
}

TEST(BootParse, AFailedTwoSampleParseKeepsTheLastGoodOne)
{
    tBoot b;
    b.lijstA = xlijnen;
    b.lijstB = blijnen;
    ASSERT_TRUE(b.verwerktwee());
    // These copies are taken before the bad list goes in, so that a parse that overwrites part of
    // the model before it fails shows up as a difference.
    const long double eerstemin = b.eerstemin, laagste = b.laagste;
    const std::vector<std::int32_t> index = b.regelindex;
    b.lijstB = regels({"14.2", "15.9 1..3"});
    EXPECT_FALSE(b.verwerktwee());
    EXPECT_TRUE(b.lijstfout);
    EXPECT_EQ(foutmelding, QStringLiteral("Wrong number in list"));
    EXPECT_EQ(b.aantalA, 11);
    EXPECT_EQ(b.aantalB, 7);
    EXPECT_EQ(b.aantal, 18);
    EXPECT_EQ(b.regelindex, index);
    EXPECT_EQ(b.eerstemin, eerstemin);
    EXPECT_EQ(b.laagste, laagste);
    EXPECT_EQ(b.steekproef.size(), 18u);
    // The balls of the last good parse are still complete, so a two-sample resample can be drawn
    // from them.
    b.trek(1);
    EXPECT_NE(b.trekverschil, ongedefinieerd);
}

TEST(BootResample, AResampleOfAnotherModeThanTheBallsDrawsNothing)
{
    tBoot b;
    b.lijst1 = regels({"1", "2", "3"});
    // One line with nine values gives nine balls, which makes group A far larger than the three
    // balls of the one-sample parse that follows.
    b.lijstA = regels({"1 2 3 4 5 6 7 8 9"});
    b.lijstB = regels({"10"});
    ASSERT_TRUE(b.verwerktwee());
    b.verwerkeen(); // three balls now, while aantalA still counts nine
    const long double verschil = b.trekverschil;
    b.trek(1);
    b.trek(2);
    // Drawing for two samples would index nine places into three balls. The mode of the last parse
    // decides, so both calls leave the earlier results as they were.
    EXPECT_EQ(b.trekverschil, verschil);
    b.trek(0);
    EXPECT_GE(b.trekgemiddelde, 1);
    EXPECT_LE(b.trekgemiddelde, 3);
}

TEST(BootFile, IsWrittenByteForByteAndDropsBlankDataLines)
{
    tBoot b;
    b.lijst1 = regels({"1", "2"});
    b.lijstA.clear();
    b.lijstB.clear();
    b.lijstX.clear();
    b.lijstY.clear();
    // Integers are four bytes, low byte first: the version 2, then a count of 2 lines. Each line
    // is a two-byte length followed by its text. Seven zero words follow, and F4010000 is 500, the
    // default of maxaantal. Files on disk depend on this layout.
    const QByteArray verwacht = hex("02000000"
                                    "02000000" "0100" "31" "0100" "32"
                                    "00000000" "00000000" "00000000" "00000000"
                                    "00000000" "00000000" "00000000"
                                    "F4010000");
    EXPECT_EQ(verwacht.size(), 46);
    EXPECT_EQ(bytesvan(b).toHex(), verwacht.toHex());

    tBoot leeg;
    leeg.lijstA = regels({"5", "  ", "", "6"});
    leeg.toelichting2 = regels({"a", "", "b"});
    leeg.toelichting3 = regels({" "});
    leeg.lijstY = regels({"\t"});
    // The receiving model starts with the example in its lists, so an lijstY that comes back empty
    // shows that reading replaces a list even when nothing is left of it.
    tBoot terug;
    EXPECT_EQ(leesbytes(terug, bytesvan(leeg)), tresamplinglezing::gelezen);
    EXPECT_EQ(terug.lijstA, regels({"5", "6"}));
    EXPECT_TRUE(terug.lijstY.isEmpty());
    // Blank lines are dropped from the data only. In the explanatory texts they are part of the
    // layout and survive the round trip.
    EXPECT_EQ(terug.toelichting2, leeg.toelichting2);
    EXPECT_EQ(terug.toelichting3, leeg.toelichting3);
    EXPECT_EQ(terug.lijst1, leeg.lijst1);
    EXPECT_EQ(terug.lijstX, leeg.lijstX);
    EXPECT_EQ(terug.maxaantal, 500);
}

TEST(BootFile, AModelFromAFileStartsWithEveryChoiceZero)
{
    QTemporaryDir map;
    const QString pad = map.filePath("data.boot");
    tBoot bron;
    bron.lijst1 = regels({"3", "4"});
    bron.maxaantal = 50;
    ASSERT_TRUE(bron.bewaar(pad));
    // Thirty bytes end inside the second list: the version and the two lines of lijst1 take 14,
    // and the count of lijstA 4 more.
    ASSERT_TRUE(schrijfbestand(map.filePath("kapot.boot"), bytesvan(bron).left(30)));
    QByteArray nieuwer = bytesvan(bron);
    // The first byte is the low byte of the version, so this turns version 2 into 3 and leaves the
    // rest readable.
    nieuwer[0] = 3;
    ASSERT_TRUE(schrijfbestand(map.filePath("nieuwer.boot"), nieuwer));

    LoopbackServer server;
    server.route("/data.boot", LoopbackServer::ok(leesbestand(pad)));
    ScriptedDialogs dialogen;
    struct geval {
        const char* naam;
        QString bestand;
        bool adres;
        tresamplinglezing uitkomst;
        QStringList lijst1;
    };
    const geval gevallen[] = {
        {"a good file", pad, false, tresamplinglezing::gelezen, bron.lijst1},
        {"a good address", server.url("/data.boot"), true, tresamplinglezing::gelezen, bron.lijst1},
        {"a 404", server.url("/weg.boot"), true, tresamplinglezing::nietgeopend, tBoot().lijst1},
        {"no name", QString(), false, tresamplinglezing::nietgeopend, tBoot().lijst1},
        {"a missing file", map.filePath("weg.boot"), false, tresamplinglezing::nietgeopend, tBoot().lijst1},
        {"a damaged file", map.filePath("kapot.boot"), false, tresamplinglezing::beschadigd, tBoot().lijst1},
        {"a newer file", map.filePath("nieuwer.boot"), false, tresamplinglezing::nieuwereversie, tBoot().lijst1},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tresamplinglezing u{};
        // Both loaders return a model even when reading fails. The outcome is passed through u,
        // and the model then holds the example data.
        auto b = g.adres ? tBoot::laadvanurl(g.bestand, u) : tBoot::laadvanbestand(g.bestand, u);
        EXPECT_EQ(u, g.uitkomst);
        EXPECT_EQ(b->lijst1, g.lijst1);
        EXPECT_EQ(b->modus, 0);
        EXPECT_EQ(b->keuzeeen, 0);
        EXPECT_EQ(b->keuzetwee, 0);
        // A tBoot constructed directly starts with 1 here, so the loaders have to clear it, also
        // after a failed read.
        EXPECT_EQ(b->keuzeregressie, 0);
        EXPECT_EQ(b->maxaantal, g.uitkomst == tresamplinglezing::gelezen ? 50 : 500);
    }
    EXPECT_EQ(dialogen.shown().size(), 1u) << "only the newer file warns";
}

TEST(BootFile, AFailedSaveLeavesTheEarlierFile)
{
    QTemporaryDir map;
    const QString pad = map.filePath("eerder.boot");
    tBoot eerder;
    ASSERT_TRUE(eerder.bewaar(pad));
    const QByteArray eerderbytes = leesbestand(pad);
    tBoot nieuw;
    nieuw.lijst1 = regels({"8"});
    // This writer stores ten bytes and then reports failure, as a disk that fills up would. The
    // save must not have touched the earlier file by then.
    const tresamplingschrijver oud = zetresamplingschrijver([](QIODevice& doel, const QByteArray& bytes) {
        doel.write(bytes.left(10));
        return false;
    });
    EXPECT_FALSE(nieuw.bewaar(pad));
    // The writer is shared by all models, so the old one goes back before anything else is saved.
    zetresamplingschrijver(oud);
    EXPECT_EQ(leesbestand(pad), eerderbytes);
    // The directory listing also shows that no half-written temporary file stays behind.
    EXPECT_EQ(bestandenin(map.path()), QStringList{"eerder.boot"});
    ASSERT_TRUE(schrijfbestand(map.filePath("gewoon"), "x"));
    // "gewoon" is a regular file, so no file can be created under it and the save fails before any
    // byte is written.
    EXPECT_FALSE(nieuw.bewaar(map.filePath("gewoon/nieuw.boot")));
}

TEST(ResampleMedian, ASelectionGivesTheMedianOfASort)
{
    programRandom().seed(9);
    for (std::int32_t n = 1; n <= 40; ++n)
        for (int herhaling = 0; herhaling < 20; ++herhaling) {
            std::vector<long double> x(static_cast<std::size_t>(n));
            for (long double& v : x)
                v = static_cast<long double>(programRandom().below(10)); // with ties
            std::vector<long double> gesorteerd = x;
            std::sort(gesorteerd.begin(), gesorteerd.end());
            // For odd n both indexes meet in the middle, n = 5 giving 2 and 2. For even n they are
            // the two middle ones, n = 6 giving 2 and 3. The sort works on a copy, so the function
            // under test gets the unsorted values.
            const long double verwacht = (gesorteerd[(n - 1) / 2] + gesorteerd[n / 2]) / 2;
            ASSERT_EQ(mediaanvan(x.data(), n), verwacht) << n;
        }
}

TEST(ResampleMedian, EachDrawHasTheMedianOfItsSortedValues)
{
    const auto mediaan = [](std::vector<long double> x) {
        std::sort(x.begin(), x.end());
        return (x[(x.size() - 1) / 2] + x[x.size() / 2]) / 2;
    };
    // The places run from van up to but not including tot, which lets the two groups be cut out of
    // one resample.
    const auto getrokken = [](const tBoot& b, std::size_t van, std::size_t tot) {
        std::vector<long double> x;
        for (std::size_t i = van; i < tot; ++i)
            x.push_back(b.steekproef[i]->waarde);
        return x;
    };
    programRandom().seed(10);
    tBoot b; // the example has ties (33.9 and 39.7 twice) and an even count
    b.verwerkeen();
    for (int i = 0; i < 200; ++i) {
        b.trek(0);
        ASSERT_EQ(b.trekmediaan, mediaan(getrokken(b, 0, 20)));
    }
    // The two added values repeat 12.1 and 9.8, so group A has thirteen values with ties. Its
    // places are 0 to 12, and group B takes 13 to 19.
    b.lijstA = xlijnen + QStringList{"12.1", "9.8"};
    b.lijstB = blijnen;
    ASSERT_TRUE(b.verwerktwee());
    for (int i = 0; i < 200; ++i) {
        b.trek(1);
        ASSERT_EQ(b.trekmediaanA, mediaan(getrokken(b, 0, 13)));
        ASSERT_EQ(b.trekmediaanB, mediaan(getrokken(b, 13, 20)));
    }
}
