// The game's settings: parsing the pools, the value table, the .gok file and the odds.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "core/vars.h"
#include "games/gok.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Gives exactly the bytes that schrijf puts in a file, so tests can compare settings byte for byte
// or damage a good file at a known offset.
QByteArray bytesvan(const tgok& g)
{
    QByteArray b;
    QBuffer out(&b);
    out.open(QIODevice::WriteOnly);
    BinaryStream s(out);
    g.schrijf(s);
    return b;
}

// The ASSERT macros need a function that returns void, and on failure they leave only this helper,
// not the test that called it. The file is closed when f goes out of scope, so a reader opened
// afterwards finds all the bytes.
void schrijfbestand(const QString& pad, const QByteArray& b)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(b), b.size());
}

// The parentheses of this call keep the commas of a braced list from splitting the arguments of
// EXPECT_EQ, and the result has the type of the pool values.
std::vector<long double> reeks(std::initializer_list<long double> l) { return l; }

} // namespace

TEST(GameSettings, DefaultSecondPoolHolds16BallsNot15SoItsLargestShareIs3Of16)
{
    // The profile must be in place before the game is made, because the game takes its points from
    // it, as the last checks show.
    test::WithProfile profiel;
    tgok g;
    // The order counts: maakgetallen parses the pool texts into numbers, and maakwaarden then
    // builds the value table, the tallies and the indexes from them.
    ASSERT_TRUE(g.maakgetallen());
    g.maakwaarden();
    EXPECT_EQ(g.grootte[0], 6);
    EXPECT_EQ(g.grootte[1], 16);
    EXPECT_EQ(g.waarden[1], reeks({1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 6}));
    EXPECT_EQ(g.teksten[0], (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(g.waardetabel, reeks({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(g.aantallen[0], (std::vector<std::int32_t>{1, 1, 1, 1, 1, 1}));
    // Tallies follow the value table, so pool 2 holds three 1s, two 2s and so on, 16 balls in all.
    // The largest share is then 3/16 = 0.1875, above the 1/6 of each value in pool 1.
    EXPECT_EQ(g.aantallen[1], (std::vector<std::int32_t>{3, 2, 3, 3, 2, 3}));
    EXPECT_DOUBLE_EQ(static_cast<double>(g.grootsteaandeel), 0.1875);
    EXPECT_EQ(g.kleinste, 1);
    EXPECT_EQ(g.grootste, 6);
    // Ball 13 of pool 2 is a 6, which stands at position 5 of the value table.
    EXPECT_EQ(g.index[1][13], 5);
    // the points of the profile travel with the settings
    EXPECT_EQ(g.goedpot, profiel.profile().selbol_goedbak);
    EXPECT_EQ(g.foutprop, profiel.profile().selbol_foutprop);
}

TEST(GameSettings, PoolTextsParse)
{
    struct Case {
        const char* naam;
        // The first line of each pool is its name and gives no numbers.
        QStringList pot1, pot2;
        bool gelukt;
        std::vector<long double> waarden1, waarden2, tabel;
        std::int32_t decimalen;
    };
    // The value table keeps the order in which values first turn up and isn't sorted: 5 3 5 with 7
    // 3 1 7 gives 5, 3, 7, 1. Code that looks up a value must therefore search the table and not
    // assume an order.
    const Case cases[] = {
        {"a line with a letter is skipped like the name line", {"Name", "1 2", "3 x 4", "5"}, {"P", "1"}, true, {1, 2, 5}, {1}, {1, 2, 5}, 0},
        {"semicolons separate like blanks", {"N", "1;2;3"}, {"P", "2"}, true, {1, 2, 3}, {2}, {1, 2, 3}, 0},
        {"tabs, quotes and double blanks", {"N", " 1\t'2'  \"3\" "}, {"P", "3"}, true, {1, 2, 3}, {3}, {1, 2, 3}, 0},
        {"values only in pool 2 come after all of pool 1's", {"N", "5 3 5"}, {"P", "7 3 1 7"}, true, {5, 3, 5}, {7, 3, 1, 7}, {5, 3, 7, 1}, 0},
        {"decimals: the most of any number, a comma read as a point", {"N", "1.25 2"}, {"P", "0,5"}, true, {1.25L, 2}, {0.5L}, {1.25L, 2, 0.5L}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        tgok g;
        g.pot = {c.pot1, c.pot2};
        ASSERT_EQ(g.maakgetallen(), c.gelukt);
        g.maakwaarden();
        EXPECT_EQ(g.waarden[0], c.waarden1);
        EXPECT_EQ(g.waarden[1], c.waarden2);
        EXPECT_EQ(g.teksten[0].size(), static_cast<qsizetype>(g.waarden[0].size()));
        EXPECT_EQ(g.waardetabel, c.tabel);
        EXPECT_EQ(g.decimalen, c.decimalen);
        for (int k = 0; k < 2; ++k)
            for (std::size_t b = 0; b < g.index[k].size(); ++b) {
                // Each ball's index must lead back to its own value, in both pools, since the
                // tallies are kept by position in the table.
                EXPECT_EQ(g.waardetabel.at(static_cast<std::size_t>(g.index[k][b])), g.waarden[k][b]);
            }
    }
}

TEST(GameSettings, ATokenThatIsNoNumberFailsThePool)
{
    foutmelding.clear();
    tgok g;
    // A line with a letter is skipped, but a token without letters that is no number, such as
    // 2.5.1 or a lone minus sign, makes the whole parse fail.
    g.pot[0] = {"N", "1 2.5.1 3"};
    EXPECT_FALSE(g.maakgetallen());
    EXPECT_EQ(foutmelding, "Wrong number in list");
    // pool 2 is not parsed then
    EXPECT_TRUE(g.waarden[1].empty());
    // The message is a global, so it is emptied first; otherwise the text left by pool 1 would
    // pass for the one pool 2 has to give.
    foutmelding.clear();
    g.pot[0] = {"N", "1"};
    g.pot[1] = {"P", "4 -"};
    EXPECT_FALSE(g.maakgetallen());
    EXPECT_EQ(foutmelding, "Wrong number in list");
}

TEST(GameSettingsFile, DefaultFileIs182BytesAndReadsBackWhole)
{
    test::WithProfile profiel;
    tgok standaard;
    // Six reals of 10 bytes and nine integers of 4 take 96 bytes, which leaves 86 for what stands
    // before them, the pool texts included.
    EXPECT_EQ(bytesvan(standaard).size(), 182);

    tgok g;
    // An empty line and words that are no numbers must survive too: the file keeps the pool texts
    // as typed, not the parsed values.
    g.pot[0] = {"Mine", "1.5 2", "", "x y"};
    g.pot[1] = {"Other", QStringLiteral("\u00e9 7")};
    g.mu = {-3.25L, 1e-7L};
    g.sigma = {0.002L, 999.5L};
    g.proportie = {0, 1};
    // The points and reserve fields all get different values, so two fields swapped between
    // writing and reading would show.
    g.goedpot = 1;
    g.foutpot = -2;
    g.reserve1 = 3;
    g.goednorm = 4;
    g.foutnorm = 5;
    g.reserve2 = 6;
    g.goedprop = 7;
    g.foutprop = 8;
    g.reserve3 = 2147483647;
    QByteArray b = bytesvan(g);
    QBuffer in(&b);
    in.open(QIODevice::ReadOnly);
    BinaryStream s(in);
    tgok terug;
    ASSERT_EQ(terug.lees(s), tleesuitkomst::gelezen);
    // Nothing may be left over: a reader that stops early would still give the right fields here
    // but miss part of the layout.
    EXPECT_TRUE(s.atEnd());
    EXPECT_EQ(terug.pot, g.pot);
    EXPECT_EQ(terug.mu, g.mu);
    EXPECT_EQ(terug.sigma, g.sigma);
    EXPECT_EQ(terug.proportie, g.proportie);
    EXPECT_EQ(bytesvan(terug), b);

    QTemporaryDir map;
    const QString pad = map.filePath("mine.gok");
    ASSERT_TRUE(g.bewaar(pad));
    // A successful save makes the path the name of these settings.
    EXPECT_EQ(g.bestandsnaam, pad);
    test::ScriptedDialogs dialogen;
    auto gelezen = tgok::leesurl(pad);
    EXPECT_TRUE(dialogen.shown().empty());
    EXPECT_EQ(gelezen->pot, g.pot);
    EXPECT_EQ(gelezen->reserve3, 2147483647);
    EXPECT_EQ(gelezen->bestandsnaam, pad);
}

TEST(GameSettingsFile, UnreadableFilesGiveOneMessageAndTheDefaults)
{
    test::WithProfile profiel;
    tgok anders;
    anders.pot[0] = {"Mine", "9"};
    anders.mu[0] = 77;
    const QByteArray goed = bytesvan(anders);
    QByteArray versie2 = goed;
    // The first byte belongs to the version, and a higher one must be refused with its own message
    // instead of being called damage.
    versie2[0] = 2;
    QByteArray regels = goed;
    regels[4] = 0x7f; // the line count of pool 1 runs past the end
    QByteArray lengte = goed;
    // The length is stored low byte first: 255 + 127 × 256 = 32767.
    lengte[8] = char(0xff); // the first line's length, 32767, runs past the end
    lengte[9] = 0x7f;
    // The reals and integers end the file with a fixed size, 60 + 36 bytes, so counting back from
    // the end finds the first real whatever the pool texts hold.
    const qsizetype reelen = goed.size() - 6 * 10 - 9 * 4;
    // Fifteen bytes past that point is one whole real and half of the next.
    QByteArray kort = goed.left(reelen + 15); // cut inside the second real
    struct Case {
        const char* naam;
        QByteArray bytes;
        const char* tekst;
    };
    const Case cases[] = {
        {"version 2", versie2, "File is made with a more recent version of quorvel"},
        {"line count past the end", regels, ": the file is damaged"},
        {"line length past the end", lengte, ": the file is damaged"},
        {"cut inside the reals", kort, ": the file is damaged"},
        {"empty", QByteArray(), ": the file is damaged"},
    };
    QTemporaryDir map;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        const QString pad = map.filePath(QString::fromLatin1(c.naam) + ".gok");
        schrijfbestand(pad, c.bytes);
        test::ScriptedDialogs dialogen;
        auto g = tgok::leesurl(pad);
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_TRUE(dialogen.lastText().contains(QString::fromLatin1(c.tekst)));
        EXPECT_EQ(dialogen.shown()[0].soort, mtWarning);
        // The version message doesn't have to name the file; the damage messages do.
        if (std::string(c.naam) != "version 2") {
            EXPECT_TRUE(dialogen.lastText().contains(pad));
        }
        // The file cut inside the reals still has its pools whole, with 9 in pool 1, yet the
        // defaults come back: what was read before the failure must not be kept.
        EXPECT_EQ(g->pot, tgok().pot);
        EXPECT_EQ(g->mu[0], 20);
        // The name stays empty, so the defaults are not tied to the file that failed to load.
        EXPECT_TRUE(g->bestandsnaam.isEmpty());
    }
    test::ScriptedDialogs dialogen;
    auto g = tgok::leesurl(map.filePath("missing.gok"));
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "Cannot open " + map.filePath("missing.gok"));
    EXPECT_EQ(g->pot, tgok().pot);
    // an empty name gives the defaults without a word
    test::ScriptedDialogs stil;
    EXPECT_EQ(tgok::leesurl(QString())->mu[1], 25);
    EXPECT_TRUE(stil.shown().empty());
}

TEST(GameSettingsFile, AFailedSaveKeepsTheFileThatWasThere)
{
    QTemporaryDir map;
    const QString pad = map.filePath("kept.gok");
    tgok g;
    ASSERT_TRUE(g.bewaar(pad));
    const QByteArray voor = bytesvan(g);
    tgok te_lang;
    te_lang.pot[0] = {"N", QString(40000, QChar('1'))}; // longer than a line's length field holds
    EXPECT_FALSE(te_lang.bewaar(pad));
    // A failed save must not set the name either, or the settings would seem to belong to a file
    // they were never written to.
    EXPECT_TRUE(te_lang.bestandsnaam.isEmpty());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The earlier file must still be there byte for byte, although the save failed while its
    // content was being made.
    EXPECT_EQ(f.readAll(), voor);
    EXPECT_FALSE(g.bewaar(map.filePath("no/such/folder/x.gok")));
}

TEST(GameOdds, FromTheSample)
{
    tgok g;
    ASSERT_TRUE(g.maakgetallen());
    g.maakwaarden();
    struct Case {
        const char* naam;
        long double odds;
        const char* tekst;
    };
    // Odds are the chance of the sample under the first pool divided by that under the second. A 1
    // and a 3 give (1/6)² / (3/16)² = 0.7901; two 5s give (1/6)² / (2/16)² = 1.7778. For
    // proportions, 0.3² × 0.7³ / 0.5⁵ = 0.9878. The normal case takes the count, the sum and the
    // sum of squares: 765 − 2·20·39 + 2·20² = 5 and 765 − 2·25·39 + 2·25² = 65, so the odds are
    // exp(60 / 50) = 3.3201.
    const Case cases[] = {
        {"pool: a 1 and a 3", gokoddspot(g, {1, 0, 1, 0, 0, 0}), "0.7901"},
        {"pool: two 5s", gokoddspot(g, {0, 0, 0, 0, 2, 0}), "1.7778"},
        {"pool: nothing drawn", gokoddspot(g, {0, 0, 0, 0, 0, 0}), "1"},
        {"proportions 0.3 and 0.5, 2 black of 5", gokoddsproportie(0.3L, 0.5L, 5, 2), "0.9878"},
        {"proportions 0.5 and 0.6, 4 black of 10", gokoddsproportie(0.5L, 0.6L, 10, 4), "1.8396"},
        {"equal proportions", gokoddsproportie(0.4L, 0.4L, 10, 4), "1"},
        {"normal defaults, 18 and 21: D1 5, D2 65", gokoddsnormaal(g, 2, 39, 18 * 18 + 21 * 21), "3.3201"},
        {"normal defaults, 22.5", gokoddsnormaal(g, 1, 22.5L, 22.5L * 22.5L), "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        EXPECT_EQ(gokoddstekst(c.odds), QString::fromLatin1(c.tekst));
    }
    tgok breed;
    breed.mu = {20, 20};
    breed.sigma = {5, 10};
    // A value on both means leaves only the heights of the two curves to compare, 10 / 5 = 2, so
    // the spread has to count in the odds as well.
    EXPECT_EQ(gokoddstekst(gokoddsnormaal(breed, 1, 20, 400)), "2");
}

TEST(GameOdds, AValueOnlyOnePoolHoldsNoLongerLeftOutOfTheOdds)
{
    struct Case {
        const char* naam;
        QStringList pot1, pot2;
        long double getrokken;
        const char* tekst;
    };
    const Case cases[] = {
        {"a 7 only pool 2 holds rules pool 1 out", {"N", "1 2 3 4 5 6"}, {"P", "1 2 3 4 5 6 7 8"}, 7, "0"},
        {"a 7 only pool 1 holds rules pool 2 out", {"N", "1 2 3 4 5 6 7 8"}, {"P", "1 2 3 4 5 6"}, 7, "\u221E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        tgok g;
        g.pot = {c.pot1, c.pot2};
        ASSERT_TRUE(g.maakgetallen());
        g.maakwaarden();
        std::vector<std::int32_t> tallies(g.waardetabel.size(), 0);
        // Tallies go by table position, so the drawn value is looked up first; in both cases 7
        // stands at position 6.
        tallies[static_cast<std::size_t>(std::find(g.waardetabel.begin(), g.waardetabel.end(), c.getrokken) - g.waardetabel.begin())] = 1;
        // Three 1s, possible in either pool, must not soften the verdict: one ball that a pool
        // doesn't hold makes its chance zero, giving odds of 0 or infinity.
        tallies[0] = 3; // and some values both hold
        EXPECT_EQ(gokoddstekst(gokoddspot(g, tallies)), QString::fromUtf8(c.tekst));
    }
}

TEST(GameOdds, AProportionOf0Or1IsDecidedByTheSample)
{
    struct Case {
        const char* naam;
        long double p1, p2;
        std::int64_t n, zwart;
        const char* tekst;
    };
    // A zero chance decides at once, but only if the sample really has the colour that is ruled
    // out. With three white, proportion 0 gives chance 1, against 0.5³ = 0.125, so 8; two black
    // give 1 / 0.25 = 4.
    const Case cases[] = {
        {"0 against 0.5, one black", 0, 0.5L, 1, 1, "0"},
        {"0 against 0.5, three white: 1 / 0.125", 0, 0.5L, 3, 0, "8"},
        {"0.5 against 1, one white", 0.5L, 1, 1, 0, "\u221E"},
        {"1 against 0.5, two black", 1, 0.5L, 2, 2, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        EXPECT_EQ(gokoddstekst(gokoddsproportie(c.p1, c.p2, c.n, c.zwart)), QString::fromUtf8(c.tekst));
    }
}

TEST(GameSettings, SimulatedSamplesCountEveryDraw)
{
    test::initProgramForTests();
    tgok g;
    ASSERT_TRUE(g.maakgetallen());
    g.maakwaarden();
    // Clearing first makes the seven rounds below the only draws that are counted.
    g.wissimulaties();
    // Each round adds one draw to every simulated sample, so after seven rounds the six tallies of
    // a sample add up to 7 and its number of black lies from 0 to 7.
    for (int i = 0; i < 7; ++i) {
        g.simuleerpotten();
        g.simuleerproporties();
    }
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(g.simpot[k].size(), 100u);
        for (const auto& rij : g.simpot[k]) {
            ASSERT_EQ(rij.size(), 6u);
            int som = 0;
            for (std::int32_t c : rij)
                som += c;
            EXPECT_EQ(som, 7);
        }
        for (long double z : g.simzwart[k]) {
            EXPECT_TRUE(z >= 0 && z <= 7);
        }
    }
    // Seven draws over six values must put at least two on one of them, so this bound holds for
    // any random numbers and the test needs no fixed seed.
    EXPECT_GE(g.grootstesimpot(), 2);
    EXPECT_LE(g.grootstesimzwart(), 7);
    g.wissimulaties();
    // After clearing, the largest tallies must be 0 again, not the maxima of the earlier rounds.
    EXPECT_EQ(g.grootstesimpot(), 0);
    EXPECT_EQ(g.grootstesimzwart(), 0);
}
