// The randomisation-test model: the token parse of the two groups, the reshuffle against the
// exact permutation distribution, and the .roll file. Reference values: referenties.R.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <set>

#include "platform/random.h"
#include "resampling/varsroll.h"
#include "resamplinghulp.h"
#include "support/loopbackserver.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

// Only the typed lines are filled in. Counts, balls and statistics stay as in a fresh tRoll until
// the test calls verwerklijsten, so a test can also change maxaantal or toelichting first.
tRoll metlijsten(const QStringList& a, const QStringList& b)
{
    tRoll r;
    r.lijstA = a;
    r.lijstB = b;
    return r;
}

// Reads ballen and not geschud, so the values come in their typed order, group A first and then
// group B, however often the model has been reshuffled.
std::vector<long double> waardenvan(const tRoll& r)
{
    std::vector<long double> v;
    for (const auto& bal : r.ballen)
        v.push_back(bal->waarde);
    return v;
}

// What every successful parse and every reshuffle must leave.
void controleerinvarianten(const tRoll& r)
{
    // The two counts are the yardstick for the five containers below. The sizes are asserted, not
    // just expected, because the loop indexes by them; a failed ASSERT leaves only this helper,
    // and the calling test goes on.
    const std::size_t n = static_cast<std::size_t>(r.aantalA + r.aantalB);
    ASSERT_EQ(r.waarden.size(), n);
    ASSERT_EQ(r.ballen.size(), n);
    ASSERT_EQ(r.geschud.size(), n);
    ASSERT_EQ(r.volgorde.size(), n);
    ASSERT_EQ(static_cast<std::size_t>(r.waardeteksten.size()), n);
    // With n distinct sources that all lie in 0..n-1, each ball is used exactly once. For n = 3
    // the sources 2, 0, 1 pass, while 2, 0, 0 leave a set of two and fail.
    std::set<std::int32_t> bronnen;
    for (std::size_t k = 0; k < n; ++k) {
        ASSERT_NE(r.ballen[k], nullptr);
        // A ball's group follows from its place: the first aantalA places are A and the rest B.
        // This must hold after a reshuffle too, since schud rearranges geschud and leaves ballen
        // alone.
        EXPECT_EQ(r.ballen[k]->groep, k < static_cast<std::size_t>(r.aantalA) ? groepA : groepB) << k;
        const std::int32_t bron = r.volgorde[k]->bron;
        ASSERT_GE(bron, 0);
        ASSERT_LT(static_cast<std::size_t>(bron), n);
        // Compares addresses, not values: geschud points at the very balls that ballen owns, so
        // two balls of equal value are still told apart.
        EXPECT_EQ(r.geschud[k], r.ballen[static_cast<std::size_t>(bron)].get()) << k;
        bronnen.insert(bron);
    }
    EXPECT_EQ(bronnen.size(), n) << "geschud is no permutation";
}

// Sets the profile switch that decides whether the middle value of a group of odd size counts in
// both halves when the quartiles are taken. Create it before verwerklijsten is called, because the
// quartiles are computed there.
class metkwartned {
public:
    explicit metkwartned(bool aan) { p.profile().zetschakelaar(sw::selbol_kwartned, aan); }

private:
    WithProfile p;
};

// Each line tries another rule of the parse: "x y" holds no number and adds nothing, semicolons
// and spaces separate values, and a comma inside a token is a decimal mark. Group A becomes 1, 2,
// 3, 4.5, 6.
const QStringList gemengdA = {QStringLiteral("x y"), QStringLiteral("1;2;3"), QStringLiteral("4,5 6")};
// Lines with only a tab add no value, and the space after 8 makes no extra token. Group B becomes
// 7, 8, 10.25.
const QStringList gemengdB = {QStringLiteral("\t"), QStringLiteral("7"), QStringLiteral("\t"), QStringLiteral("8 "),
                              QStringLiteral("10.25")};

} // namespace

TEST(RollParse, HeaderLinesSeparatorsAndDecimalsOfTypedLines)
{
    for (bool kwartned : {false, true}) {
        SCOPED_TRACE(kwartned ? "middle value in both halves" : "middle value in neither half");
        metkwartned profiel(kwartned);
        tRoll r = metlijsten(gemengdA, gemengdB);
        ASSERT_TRUE(r.verwerklijsten());
        EXPECT_FALSE(r.lijstfout);
        EXPECT_EQ(r.aantalA, 5);
        EXPECT_EQ(r.aantalB, 3);
        EXPECT_EQ(waardenvan(r), (std::vector<long double>{1, 2, 3, 4.5L, 6, 7, 8, 10.25L}));
        // The texts stay as typed, so the decimal comma of "4,5" survives here while the value
        // beside it is 4.5.
        EXPECT_EQ(r.waardeteksten, (QStringList{"1", "2", "3", "4,5", "6", "7", "8", "10.25"}));
        // The longest fraction in either group counts: 10.25 has two decimals, 4,5 only one.
        EXPECT_EQ(r.decimalen, 2);
        EXPECT_EQ(r.toondecimalen, 4);
        EXPECT_NEAR(r.gemiddeldeA, 3.3, 1e-12);
        EXPECT_NEAR(r.gemiddeldeB, 8.4166667, 1e-7);
        EXPECT_NEAR(r.verschil, -5.1166667, 1e-7);
        EXPECT_EQ(r.mediaanA, 3);
        EXPECT_EQ(r.mediaanB, 8);
        EXPECT_EQ(r.mediaanverschil, -5);
        // The divisor is n - 1: the squared deviations from 3.3 add up to 15.8, and the root of
        // 15.8 / 4 is 1.98746.
        EXPECT_NEAR(r.sdA, 1.9874607, 1e-7); // R: sd(c(1, 2, 3, 4.5, 6))
        EXPECT_EQ(r.minA, 1);
        EXPECT_EQ(r.maxB, 10.25L);
        EXPECT_EQ(r.minimum, 1);
        EXPECT_EQ(r.maximum, 10.25L);
        // Both groups have odd size, so the switch changes all four quartiles. With the middle
        // value in both halves, A splits into 1 2 3 and 3 4.5 6, giving 2 and 4.5; without it the
        // halves are 1 2 and 4.5 6, giving 1.5 and 5.25.
        if (kwartned) {
            EXPECT_EQ(r.q1A, 2);
            EXPECT_EQ(r.q3A, 4.5L);
            EXPECT_EQ(r.q1B, 7.5L);
            EXPECT_EQ(r.q3B, 9.125L);
        } else {
            EXPECT_EQ(r.q1A, 1.5L);
            EXPECT_EQ(r.q3A, 5.25L);
            EXPECT_EQ(r.q1B, 7);
            EXPECT_EQ(r.q3B, 10.25L);
        }
        controleerinvarianten(r);
    }
}

TEST(RollParse, TTestIsThePooledTNotTheDifferenceOverThePooledSdAlone)
{
    struct geval {
        const char* naam;
        QStringList a, b;
        long double toets; // R: t.test(a, b, var.equal = TRUE)
    };
    // For the first case the pooled variance is (15.8 + 5.541667) / 6 = 3.556944. The difference
    // -5.116667 is divided by the root of that variance times (1/5 + 1/3), which gives -3.7149.
    // One value in each group leaves no degrees of freedom, so no t exists.
    const geval gevallen[] = {
        {"several values in each group", gemengdA, gemengdB, -3.7149179L},
        {"one value in A", {"4"}, {"7 8 10.25"}, -2.2978414L},
        {"one value in each group", {"4"}, {"7"}, ongedefinieerd},
        {"equal values in A", {"5 5 5"}, {"7 8"}, ongedefinieerd},
        {"group B empty", {"1 2 3"}, {}, ongedefinieerd},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tRoll r = metlijsten(g.a, g.b);
        ASSERT_TRUE(r.verwerklijsten());
        // The undefined marker is an exact sentinel and is compared with ==; a tolerance makes
        // sense only for a computed t.
        if (g.toets == ongedefinieerd)
            EXPECT_EQ(r.toets, ongedefinieerd);
        else
            EXPECT_NEAR(r.toets, g.toets, 1e-6);
    }
    // the difference over the pooled SD alone would be -2.712992
    tRoll r = metlijsten(gemengdA, gemengdB);
    ASSERT_TRUE(r.verwerklijsten());
    EXPECT_GT(std::fabs(r.toets + 2.712992L), 0.5L);
}

TEST(RollParse, TheExampleAndEmptyLists)
{
    tRoll r;
    EXPECT_EQ(r.lijstA, QStringList{"1  3   5   7   9 "});
    EXPECT_EQ(r.lijstB, QStringList{"2   2   4    6   8   10"});
    EXPECT_TRUE(r.toelichting.isEmpty());
    EXPECT_EQ(r.centrummaat, 0);
    EXPECT_TRUE(r.ballen.empty());
    ASSERT_TRUE(r.verwerklijsten());
    EXPECT_EQ(waardenvan(r), (std::vector<long double>{1, 3, 5, 7, 9, 2, 2, 4, 6, 8, 10}));
    EXPECT_EQ(r.aantalA, 5);
    EXPECT_EQ(r.aantalB, 6);
    EXPECT_EQ(r.gemiddeldeA, 5);
    // Group B sums to 32 over 6 values, so the difference is 5 - 32/6 = -1/3, which has no exact
    // binary form and therefore needs a tolerance.
    EXPECT_NEAR(r.verschil, -1.0L / 3, 1e-15);
    EXPECT_EQ(r.mediaanB, 5);
    EXPECT_EQ(r.decimalen, 0);
    EXPECT_EQ(r.toondecimalen, 3);
    EXPECT_EQ(r.maxaantal, 500);
    controleerinvarianten(r);

    // No lines at all, or only lines without numbers, still count as a successful parse. The model
    // then has zero values, an undefined difference and the fallback range -10 to 10, so an axis
    // never gets zero width.
    tRoll leeg = metlijsten({}, {" ", "a b"});
    ASSERT_TRUE(leeg.verwerklijsten());
    EXPECT_EQ(leeg.aantalA + leeg.aantalB, 0);
    EXPECT_EQ(leeg.minimum, -10);
    EXPECT_EQ(leeg.maximum, 10);
    EXPECT_EQ(leeg.asmin, -10);
    EXPECT_EQ(leeg.asmax, 10);
    EXPECT_EQ(leeg.verschil, ongedefinieerd);
}

TEST(RollParse, TheRangeOfTheReshuffledStatisticHoldsTheObservedOneAndItsTrials)
{
    // Both centre measures are tried because the range belongs to the chosen one. For the means
    // the extreme splits give 2.4 - 7.5 = -5.1 and 8 - 17/6 = 5.17, for the medians 2 - 7.5 = -5.5
    // and 8 - 2.5 = 5.5, so 6 bounds both.
    for (std::int32_t centrummaat : {0, 1}) {
        tRoll r;
        r.centrummaat = centrummaat;
        ASSERT_TRUE(r.verwerklijsten());
        const long double waargenomen = centrummaat == 0 ? r.verschil : r.mediaanverschil;
        EXPECT_LE(r.asmin, waargenomen);
        EXPECT_GE(r.asmax, waargenomen);
        EXPECT_LT(r.asmin, r.asmax) << "50 trial reshuffles of 11 values all gave the observed value";
        // no reshuffle of these values can lie beyond the extreme splits
        EXPECT_GE(r.asmin, -6.0L);
        EXPECT_LE(r.asmax, 6.0L);
    }
}

TEST(RollParse, AFailedParseLeavesNoEmptyBallPlaces)
{
    tRoll r = metlijsten(gemengdA, gemengdB);
    ASSERT_TRUE(r.verwerklijsten());
    // The plain addresses are kept to show later that the failed parse neither replaced nor freed
    // a ball. They own nothing and hold only as long as r keeps its balls.
    const std::vector<const tposition*> voor = [&r] {
        std::vector<const tposition*> v;
        for (const auto& b : r.ballen)
            v.push_back(b.get());
        return v;
    }();
    const long double toetsvoor = r.toets;

    // The message is a shared global, so it is emptied first; otherwise a text left by an earlier
    // test could satisfy the check below.
    foutmelding.clear();
    r.lijstA = QStringList{"2 3..5 7"};
    EXPECT_FALSE(r.verwerklijsten());
    EXPECT_EQ(foutmelding, QStringLiteral("Wrong number in list"));
    EXPECT_TRUE(r.lijstfout);
    // everything derived is still the last good parse: counts, values, balls, statistics
    EXPECT_EQ(r.aantalA, 5);
    EXPECT_EQ(r.aantalB, 3);
    EXPECT_EQ(r.waardeteksten.size(), 8);
    EXPECT_NEAR(r.gemiddeldeA, 3.3, 1e-12);
    EXPECT_EQ(r.toets, toetsvoor);
    ASSERT_EQ(r.ballen.size(), voor.size());
    for (std::size_t k = 0; k < voor.size(); ++k)
        EXPECT_EQ(r.ballen[k].get(), voor[k]);
    // Reshuffling after the failure is the real risk: schud must still find a full set of balls.
    // Any pointer outside the old set, null included, fails the search.
    programRandom().seed(5);
    for (int i = 0; i < 20; ++i) {
        r.schud();
        for (const tposition* p : r.geschud)
            EXPECT_NE(std::find(voor.begin(), voor.end(), p), voor.end());
    }
    controleerinvarianten(r);

    // a good parse clears the flag
    r.lijstA = QStringList{"2 3.5 7"};
    EXPECT_TRUE(r.verwerklijsten());
    EXPECT_FALSE(r.lijstfout);

    // a fresh object whose first parse fails has no values to reshuffle
    tRoll vers = metlijsten({"1,2,3"}, {"4"});
    // A comma is a decimal mark, not a separator, so "1,2,3" is one malformed number, whereas
    // "1;2;3" in the mixed lists is three values.
    EXPECT_FALSE(vers.verwerklijsten());
    EXPECT_TRUE(vers.ballen.empty());
    EXPECT_EQ(vers.asmin, -10);
    EXPECT_EQ(vers.asmax, 10);
    // With no balls, schud has to return without drawing or dividing by a group size of zero.
    vers.schud();
    EXPECT_TRUE(vers.geschud.empty());
}

TEST(RollReshuffle, SharesMeanAndSpreadMatchTheExactPermutationDistribution)
{
    tRoll r = metlijsten({"3.1 4.5 2.2 5.8 4.0"}, {"5.1 6.3 4.4 7.0 5.5 6.1"});
    ASSERT_TRUE(r.verwerklijsten());
    // The group means are 19.6 / 5 = 3.92 and 34.4 / 6 = 5.7333; the medians are 4.0 and (5.5 +
    // 6.1) / 2 = 5.8.
    EXPECT_NEAR(r.verschil, -1.8133333, 1e-7);
    EXPECT_NEAR(r.mediaanverschil, -1.8, 1e-15);
    const std::vector<long double> ballenvoor = waardenvan(r);
    std::vector<std::int32_t> groepenvoor;
    for (const auto& b : r.ballen)
        groepenvoor.push_back(b->groep);

    // The fixed seed makes the shares repeatable, so a failure points at changed code or a changed
    // order of draws and not at bad luck.
    programRandom().seed(111);
    const std::size_t n = 20000;
    std::vector<long double> verschillen, mediaanverschillen;
    for (std::size_t i = 0; i < n; ++i) {
        r.schud();
        verschillen.push_back(r.schudverschil);
        mediaanverschillen.push_back(r.schudmediaanverschil);
    }
    controleerinvarianten(r);
    // R, combn over all 462 splits
    const double p = 8.0 / 462, pm = 9.0 / 462;
    // The slack of 1e-9 keeps ties in the count: a split with the same difference may add its
    // values in another order and end a rounding error above the observed one. The tolerance for p
    // = 8/462 and 20000 runs is about 0.0037.
    EXPECT_NEAR(aandeel(verschillen, opofonder, r.verschil + 1e-9L), p, viersf(p, n));
    EXPECT_NEAR(aandeel(mediaanverschillen, opofonder, r.mediaanverschil + 1e-9L), pm, viersf(pm, n));
    const tmomenten m = momenten(verschillen);
    // The exact mean is 0. One standard error is 0.8727 / sqrt(20000) = 0.0062, so 0.025 is about
    // four of them.
    EXPECT_NEAR(m.gemiddelde, 0, 0.025);
    EXPECT_TRUE(relatief(m.sd, 0.8726588L, 0.03L));

    // the balls themselves never move
    EXPECT_EQ(waardenvan(r), ballenvoor);
    for (std::size_t k = 0; k < r.ballen.size(); ++k)
        EXPECT_EQ(r.ballen[k]->groep, groepenvoor[k]);
}

TEST(RollReshuffle, NewGroupsHoldTheValuesOfTheirPlaces)
{
    tRoll r = metlijsten({"1 2 3"}, {"10 20 30 40"});
    ASSERT_TRUE(r.verwerklijsten());
    programRandom().seed(7);
    // The expected statistics are rebuilt from geschud itself. If the places hold 10 2 30 | 1 20 3
    // 40, the first group has mean 14 and median 10, the second mean 16 and median 11.5, so the
    // differences are -2 and -1.5.
    for (int i = 0; i < 50; ++i) {
        r.schud();
        std::vector<long double> I, II;
        for (std::size_t k = 0; k < r.geschud.size(); ++k)
            (k < 3 ? I : II).push_back(r.geschud[k]->waarde);
        std::sort(I.begin(), I.end());
        std::sort(II.begin(), II.end());
        // Exact equality is allowed because sums of small whole numbers have no rounding error in
        // any order, which leaves one and the same division on both sides.
        EXPECT_EQ(r.schudgemiddeldeI, (I[0] + I[1] + I[2]) / 3);
        EXPECT_EQ(r.schudmediaanI, I[1]);
        EXPECT_EQ(r.schudmediaanII, (II[1] + II[2]) / 2);
        EXPECT_EQ(r.schudverschil, r.schudgemiddeldeI - r.schudgemiddeldeII);
        EXPECT_EQ(r.schudmediaanverschil, r.schudmediaanI - r.schudmediaanII);
    }
}

TEST(RollFile, IsWrittenByteForByteAndReadsBack)
{
    tRoll r = metlijsten({"1 2"}, {"3"});
    r.maxaantal = 100;
    r.centrummaat = 1;
    // Integers are little-endian: the version in four bytes, then three blocks of lines, then
    // maxaantal (0x64 = 100). A block is a four-byte line count followed by a two-byte length and
    // the text for each line; the empty toelichting is just a zero count.
    const QByteArray verwacht = hex("02000000"
                                    "01000000" "0300" "312032"
                                    "01000000" "0100" "33"
                                    "00000000"
                                    "64000000");
    EXPECT_EQ(bytesvan(r).toHex(), verwacht.toHex());

    tRoll terug;
    // centrummaat is not in the file. Setting it to 1 beforehand shows that reading puts it back
    // to 0 instead of keeping the old choice.
    terug.centrummaat = 1;
    EXPECT_EQ(leesbytes(terug, verwacht), tresamplinglezing::gelezen);
    EXPECT_EQ(terug.lijstA, QStringList{"1 2"});
    EXPECT_EQ(terug.lijstB, QStringList{"3"});
    EXPECT_TRUE(terug.toelichting.isEmpty());
    EXPECT_EQ(terug.maxaantal, 100);
    EXPECT_EQ(terug.centrummaat, 0);

    // an older version reads with the same layout; Windows-1252 text survives
    tRoll oud = metlijsten({QStringLiteral("1,5 \u20ac")}, {});
    oud.toelichting = {"", "uitleg"};
    QByteArray b = bytesvan(oud);
    // Overwrites the low byte of the little-endian version, turning 2 into 1 and leaving the rest
    // of the bytes as they were.
    b[0] = 1;
    tRoll oudterug;
    EXPECT_EQ(leesbytes(oudterug, b), tresamplinglezing::gelezen);
    EXPECT_EQ(oudterug.lijstA, oud.lijstA);
    EXPECT_EQ(oudterug.toelichting, oud.toelichting);
}

TEST(RollFile, NewerDamagedAndHugeFilesLeaveTheExample)
{
    const tRoll voorbeeld;
    tRoll bron = metlijsten({"1 2"}, {"3", "4"});
    const QByteArray goed = bytesvan(bron);
    {
        ScriptedDialogs dialogen;
        QByteArray nieuwer = goed;
        nieuwer[0] = 3;
        // Starting from lists unlike the example proves that a refused file resets the model, and
        // does not merely leave it untouched.
        tRoll r = metlijsten({"9"}, {"9"});
        EXPECT_EQ(leesbytes(r, nieuwer), tresamplinglezing::nieuwereversie);
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.shown()[0].tekst, QStringLiteral("File is made with a more recent version of Quorvel"));
        EXPECT_EQ(dialogen.shown()[0].soort, mtWarning);
        EXPECT_EQ(r.lijstA, voorbeeld.lijstA);
    }
    // A second recorder, for the damaged files: they are reported through the return value alone,
    // and the check at the end requires that no dialog appeared.
    ScriptedDialogs stil;
    struct geval {
        const char* naam;
        QByteArray bytes;
    };
    // 40 bytes whose second block claims 10^9 lines
    QByteArray reus = hex("02000000" "00000000" "00CA9A3B") + QByteArray(28, 'x');
    // The first cut keeps 4 bytes of version, 9 of the first block (4 + 2 + 3) and 6 of the
    // second, so it ends right after a line length. The second cut leaves two of the four bytes of
    // maxaantal. The last two cases claim more than the data holds, so counts and lengths must be
    // checked against the bytes left.
    const geval gevallen[] = {
        {"cut in the second block", goed.left(4 + 9 + 6)},
        {"cut before the run length", goed.left(goed.size() - 2)},
        {"no version", QByteArray()},
        {"10^9 lines in 40 bytes", reus},
        {"a line longer than the bytes left", hex("02000000" "01000000" "FF7F") + "abc"},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tRoll r = metlijsten({"9"}, {"9"});
        r.maxaantal = 7;
        EXPECT_EQ(leesbytes(r, g.bytes), tresamplinglezing::beschadigd);
        EXPECT_EQ(r.lijstA, voorbeeld.lijstA);
        EXPECT_EQ(r.lijstB, voorbeeld.lijstB);
        EXPECT_EQ(r.maxaantal, 500);
        EXPECT_TRUE(r.verwerklijsten());
    }
    EXPECT_EQ(reus.size(), 40);
    EXPECT_TRUE(stil.shown().empty());
}

TEST(RollFile, LocalFilesAndAddresses)
{
    QTemporaryDir map;
    const QString pad = map.filePath("groepen.roll");
    tRoll bron = metlijsten({"1 2", "3"}, {"4"});
    bron.toelichting = {"twee groepen"};
    bron.maxaantal = 250;
    ASSERT_TRUE(bron.bewaar(pad));

    tresamplinglezing u{};
    auto r = tRoll::laadvanbestand(pad, u);
    EXPECT_EQ(u, tresamplinglezing::gelezen);
    EXPECT_EQ(r->lijstA, bron.lijstA);
    EXPECT_EQ(r->toelichting, bron.toelichting);
    EXPECT_EQ(r->maxaantal, 250);

    // The loader returns a model even when nothing could be opened, so callers tell failure from
    // success by u and can go on with the example.
    for (const QString& naam : {QString(), map.filePath("nergens.roll")}) {
        auto leeg = tRoll::laadvanbestand(naam, u);
        EXPECT_EQ(u, tresamplinglezing::nietgeopend);
        EXPECT_EQ(leeg->lijstA, tRoll().lijstA);
        EXPECT_TRUE(leeg->verwerklijsten());
    }

    LoopbackServer server;
    server.route("/les/groepen.roll", LoopbackServer::ok(leesbestand(pad)));
    auto web = tRoll::laadvanurl(server.url("/les/groepen.roll"), u);
    EXPECT_EQ(u, tresamplinglezing::gelezen);
    EXPECT_EQ(web->lijstB, bron.lijstB);
    auto weg = tRoll::laadvanurl(server.url("/les/weg.roll"), u);
    EXPECT_EQ(u, tresamplinglezing::nietgeopend);
    EXPECT_EQ(weg->lijstA, tRoll().lijstA);
    // a local file by laadvanurl too
    auto lokaal = tRoll::laadvanurl(pad, u);
    EXPECT_EQ(u, tresamplinglezing::gelezen);
    EXPECT_EQ(lokaal->maxaantal, 250);
}

TEST(RollFile, AFailedSaveReportsItAndLeavesTheEarlierFile)
{
    QTemporaryDir map;
    const QString pad = map.filePath("eerder.roll");
    tRoll eerder = metlijsten({"1"}, {"2"});
    ASSERT_TRUE(eerder.bewaar(pad));
    const QByteArray eerderbytes = leesbestand(pad);

    tRoll nieuw = metlijsten({"5 6 7"}, {"8"});
    // a folder in the path that is a regular file
    ASSERT_TRUE(schrijfbestand(map.filePath("gewoon"), "x"));
    // Neither target can be created: the parent in the first path is no directory, and the second
    // path is empty.
    EXPECT_FALSE(nieuw.bewaar(map.filePath("gewoon/nieuw.roll")));
    EXPECT_FALSE(nieuw.bewaar(QString()));

    // a line too long for its length field
    tRoll lang = metlijsten({QString(40000, QChar('1'))}, {});
    // 40000 characters exceed 32767, the most a signed two-byte length can hold. The save must
    // refuse this without touching the file already at this path.
    EXPECT_FALSE(lang.bewaar(pad));
    EXPECT_EQ(leesbestand(pad), eerderbytes);

    // writing breaks off after it began
    const tresamplingschrijver oud = zetresamplingschrijver([](QIODevice& doel, const QByteArray& bytes) {
        doel.write(bytes.left(6));
        return false;
    });
    // The replaced writer puts six bytes in its target and then reports failure, so the old
    // content survives only if the save does not write straight over the existing file.
    EXPECT_FALSE(nieuw.bewaar(pad));
    // The writer is shared by all saves, so it has to be put back before the last save below and
    // before other tests run.
    zetresamplingschrijver(oud);
    EXPECT_EQ(leesbestand(pad), eerderbytes);
    // The listing includes hidden files, so a temporary file left behind by the broken save would
    // show up here.
    EXPECT_EQ(bestandenin(map.path()), (QStringList{"eerder.roll", "gewoon"}));

    EXPECT_TRUE(nieuw.bewaar(pad));
    EXPECT_EQ(leesbestand(pad), bytesvan(nieuw));
}
