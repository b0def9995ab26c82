// The metronome's taps, their numbering and data set, and the geometry of its picture.
#include <QLineF>
#include <cmath>
#include <gtest/gtest.h>

#include "core/labels.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "experiments/metronoom.h"
#include "uitkomsten.h"

using namespace pm;
using test::intvan;
using test::labelteksten;

namespace {

// One game: the starting tap at `start`, then a tap at every reading.
std::vector<tscore*> game(tmetronoommodel& m, long double start, std::initializer_list<long double> taps,
                          const QString& player, std::int32_t setting, std::int32_t choice = 1)
{
    // Starts a new game on the same model, so earlier results stay and the numbering can go on. A
    // tap without a tempo leaves a nullptr in the list, which keeps the places equal to those of
    // the readings.
    m.startspel();
    EXPECT_EQ(m.tik(start, choice, setting, player), nullptr) << "the starting tap records nothing";
    std::vector<tscore*> r;
    for (long double t : taps)
        r.push_back(m.tik(t, choice, setting, player));
    return r;
}

} // namespace

TEST(Metronome, TapsGiveTheirTempoAndAreNumberedPerPlayerAndSetting)
{
    tmetronoommodel m;
    const auto first = game(m, 100, {600, 1100, 1700}, "Ann", 52);
    ASSERT_EQ(first.size(), 3u);
    // The tempo is 60000 divided by the milliseconds since the previous tap: 500 ms gives 120, and
    // the last interval of 600 ms gives 100.
    EXPECT_EQ(static_cast<double>(first[0]->tempo), 120.0);
    EXPECT_EQ(static_cast<double>(first[1]->tempo), 120.0);
    EXPECT_EQ(static_cast<double>(first[2]->tempo), 100.0);
    EXPECT_EQ(m.spelresultaten.size(), 3u);

    struct Case {
        const char* what;
        QString player;
        std::int32_t setting;
        std::vector<std::int32_t> numbers;
    };
    // The order matters, since the cases share one model: Ann at 52 has three taps from the game
    // above, goes on with 4 to 6, and after two other games with 7.
    const Case cases[] = {{"same player, same setting: goes on", "Ann", 52, {4, 5, 6}},
                          {"another player starts again", "Bo", 52, {1, 2}},
                          {"another setting starts again", "Ann", 120, {1}},
                          {"and the first pair still goes on", "Ann", 52, {7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<long double> readings;
        for (std::size_t i = 0; i < c.numbers.size(); ++i)
            readings.push_back(1000.0L * static_cast<long double>(i + 1));
        // Begins an empty list for this game, which is why spelresultaten is compared with this
        // case's taps alone, while resultaten keeps growing.
        m.startspel();
        ASSERT_EQ(m.tik(0.5L, 1, c.setting, c.player), nullptr);
        std::vector<std::int32_t> got;
        for (long double t : readings)
            got.push_back(m.tik(t, 1, c.setting, c.player)->nummer);
        EXPECT_EQ(got, c.numbers);
        EXPECT_EQ(m.spelresultaten.size(), c.numbers.size());
    }
    // All games together: 3 + 3 + 2 + 1 + 1 = 10 taps.
    EXPECT_EQ(m.resultaten.size(), 10u);
    // Counts pairs of player and setting, not games: Ann at 52, Bo at 52 and Ann at 120 are three
    // pairs in five games.
    EXPECT_EQ(m.spellen.size(), 3u);
    // The pairs must go along with the taps, otherwise the next tap of Ann at 52 would be number
    // 8.
    m.wis();
    EXPECT_TRUE(m.resultaten.empty());
    EXPECT_TRUE(m.spellen.empty());
    EXPECT_TRUE(m.spelresultaten.empty());
    EXPECT_EQ(game(m, 1, {501}, "Ann", 52)[0]->nummer, 1) << "after a delete the numbering starts again";
}

TEST(Metronome, FirstIntervalIsKeptWhenTheStartingTapReadsZeroMilliseconds)
{
    tmetronoommodel m;
    m.startspel();
    // Zero is a valid reading, so it cannot double as the sign that no tap has come yet. The tap
    // at 500 must give 60000 / 500 = 120.
    EXPECT_EQ(m.tik(0, 1, 52, "Ann"), nullptr);
    tscore* s = m.tik(500, 1, 52, "Ann");
    ASSERT_NE(s, nullptr) << "a starting tap at 0 ms was taken for a start again";
    EXPECT_EQ(static_cast<double>(s->tempo), 120.0);
    EXPECT_EQ(s->nummer, 1);
}

TEST(Metronome, ATapAtTheSameReadingAsThePreviousOneIsNoTempo)
{
    tmetronoommodel m;
    // The second 600 would mean dividing by an interval of 0. It gives nullptr, is not stored and
    // takes no number, so the tap at 1100 is number 2, with 500 ms behind it.
    const auto taps = game(m, 100, {600, 600, 1100}, "Ann", 52);
    ASSERT_EQ(taps.size(), 3u);
    ASSERT_NE(taps[0], nullptr);
    EXPECT_EQ(taps[1], nullptr) << "no time between two taps";
    ASSERT_NE(taps[2], nullptr);
    EXPECT_EQ(static_cast<double>(taps[2]->tempo), 120.0) << "measured from the tap the double one repeated";
    EXPECT_EQ(taps[2]->nummer, 2);
    ASSERT_EQ(m.resultaten.size(), 2u);
    for (const auto& s : m.resultaten)
        EXPECT_TRUE(std::isfinite(s->tempo));
}

TEST(Metronome, TheDataSetHasOneCasePerTapAndOneTempoLabelPerChoiceThatOccurs)
{
    tmetronoommodel m;
    // 60000 / 960 is exactly halfway between 62 and 63; the half goes to the even number, so the
    // bpm column holds 62.
    game(m, 0, {960, 1920}, "Bo", 96, 3);                   // tempo 62.5: rounds to 62
    game(m, 0, {500}, "Ann", 52, metronoomkeuzemuziek);    // music
    game(m, 0, {400}, "Bo", 75, 7);                         // own speed
    const auto set = m.vertaalexperiment();
    const tvarlist& v = set->variabelen();
    ASSERT_EQ(v.Count(), 4);
    const QString names[] = {"Number", "Tempo", "bpm", "Player"};
    const std::int16_t kinds[] = {soortInteger, soortLabel, soortInteger, soortLabel};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(v[k].naam, names[k]);
        EXPECT_EQ(v[k].soort, kinds[k]);
    }
    EXPECT_EQ(v[2].ndecimalen, 0);
    EXPECT_EQ(v[2].geefomschrijving(), QStringLiteral("Beats per minute"));
    // The labels stand in order of first use. A choice with a fixed tempo uses that tempo as its
    // value; own speed and music use 0 and 290, outside the range of 40 to 208, so they cannot be
    // mistaken for a tempo.
    EXPECT_EQ(labelteksten(v[1]), QStringList({"96=Moderato (96 bpm)", "0=Own speed", "290=Music"}));
    EXPECT_EQ(labelteksten(v[3]), QStringList({"1=Bo", "2=Ann"}));

    ASSERT_EQ(set->personen().Count(), 4);
    // Each row is number, tempo label, bpm, player. The last row starts at 1 again although Bo
    // played before, because the setting differs: 75 and not 96. Its 400 ms gives 150 bpm.
    const std::int32_t expected[4][4] = {{1, 96, 62, 1}, {2, 96, 62, 1}, {1, 290, 120, 2}, {1, 0, 150, 1}};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(intvan(*set, k, c), expected[c][k]) << "case " << c << ", variable " << k;
}

TEST(Metronome, IntervalAndTypedTempo)
{
    // The interval is 60000 / bpm, rounded to whole milliseconds: 52 gives 1153.8, so 1154, and
    // 208 gives 288.5 less a little, so 288.
    const std::pair<std::int32_t, std::int32_t> intervals[] = {{52, 1154}, {76, 789}, {40, 1500}, {208, 288}, {120, 500}};
    for (const auto& [bpm, ms] : intervals)
        EXPECT_EQ(metronoominterval(bpm), ms) << bpm;

    // Both limits, 40 and 208, are allowed themselves. Spaces around the number are ignored, while
    // a fraction is refused and not rounded.
    const std::pair<const char*, std::optional<std::int32_t>> typed[] = {
        {"100", 100}, {"40", 40}, {"208", 208}, {" 96 ", 96}, {"39", std::nullopt}, {"209", std::nullopt},
        {"300", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}, {"12.5", std::nullopt}};
    for (const auto& [text, value] : typed)
        EXPECT_EQ(metronoomgetypttempo(QString::fromLatin1(text)), value) << text;
}

TEST(Metronome, PictureGeometryOfAThousandBySixHundred)
{
    const tmetronoommaat m = metronoommaat(1000, 600);
    EXPECT_EQ(m.cx, 250);
    EXPECT_EQ(m.hw, 83);
    EXPECT_EQ(m.u, 50);
    // A faster tempo puts the weight lower in the picture: 80 bpm more moves it 351 - 249 = 102
    // pixels down.
    EXPECT_EQ(metronoomgewichty(m, 120), 351);
    EXPECT_EQ(metronoomgewichty(m, 40), 249);
    // Dragging uses the same scale of 102 pixels for 80 bpm: 134 pixels down is 105 bpm, and 52 +
    // 105 = 157. The next two drags run past the ends and stop at 40 and 208.
    EXPECT_EQ(metronoomsleeptempo(m, 52, 134), 157);
    EXPECT_EQ(metronoomsleeptempo(m, 52, -1000), 40);
    EXPECT_EQ(metronoomsleeptempo(m, 200, 1000), 208);
    // The shoulders lie hw to either side of the middle, 250 - 83 = 167 and 250 + 83 = 333, at y =
    // 50 + 83 = 133.
    EXPECT_EQ(metronoomlichaam(m), QPolygon({QPoint(250, 50), QPoint(333, 133), QPoint(450, 550), QPoint(50, 550),
                                            QPoint(167, 133)}));
    EXPECT_EQ(metronoomvoet(m), QRect(QPoint(50, 550), QPoint(450, 600)));
    EXPECT_EQ(metronoomdraaipunt(m), QPoint(250, 497));

    // The scale window's slanted sides run parallel to the body's, 20 pixels inside.
    const QPolygon s = metronoomschaal(m);
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[0].y(), 50 + 83 + 20);
    EXPECT_EQ(s[2].y(), 600 - 50 - 20);
    const QLineF body(QPointF(333, 133), QPointF(450, 550));
    const auto distance = [&](QPointF p) {
        const QPointF d = body.p2() - body.p1();
        // The cross product divided by the side's length is the distance perpendicular to the
        // side. The corners are whole pixels, hence the margin of 1 below.
        return std::abs(d.x() * (body.p1().y() - p.y()) - d.y() * (body.p1().x() - p.x())) / body.length();
    };
    EXPECT_NEAR(distance(s[1]), 20, 1);
    EXPECT_NEAR(distance(s[2]), 20, 1);
    // The distance has no sign, so a corner 20 pixels outside would pass as well. This compares it
    // with the side at the same height; 417 is the side's height, 550 - 133.
    EXPECT_LT(s[1].x(), body.pointAt((s[1].y() - 133.0) / 417.0).x()) << "inside, not outside";
    // Two corners that mirror each other about the middle at 250 add up to 500.
    EXPECT_EQ(s[0].x() + s[1].x(), 2 * 250);
    EXPECT_EQ(s[3].x() + s[2].x(), 2 * 250);
}

TEST(Metronome, ThePendulumSwingsOnceABeatAboutItsPivot)
{
    // Within a beat the angle runs evenly from -0.2 to 0.2 and then starts again: 750 ms is three
    // quarters, so -0.2 + 0.75 x 0.4 = 0.1, and 2250 ms is a quarter into the third beat, so -0.1.
    struct Case {
        long double t;
        double a;
    };
    // At 60 bpm one beat is 1000 ms.
    for (const Case c : {Case{0, -0.2}, Case{500, 0}, Case{750, 0.1}, Case{1000, -0.2}, Case{2250, -0.1}})
        EXPECT_NEAR(static_cast<double>(metronoomhoek(c.t, 60)), c.a, 1e-12) << static_cast<double>(c.t);

    const tmetronoommaat m = metronoommaat(1000, 600);
    const QPoint pivot = metronoomdraaipunt(m);
    // At angle 0 the rod is upright, straight above the pivot, and 497 - 166 = 331 pixels long.
    EXPECT_EQ(metronoomstangeind(m, 0, true), QPoint(250, 166));
    for (bool side : {false, true}) {
        const QPoint end = metronoomstangeind(m, 0.2L, side);
        // Turning must not stretch the rod; rounding the end to whole pixels can cost up to one
        // pixel.
        EXPECT_NEAR(QLineF(pivot, end).length(), 497 - 166, 1);
        // kant decides the side the rod leans to.
        EXPECT_EQ(end.x() > pivot.x(), side);
    }
    // Unturned, the weight is its outline at yw.
    EXPECT_EQ(metronoomgewicht(m, 120, 0, true),
              QPolygon({QPoint(291, 351), QPoint(209, 351), QPoint(223, 392), QPoint(277, 392)}));
}

TEST(Metronome, PromptBoxesFitTheRightHalf)
{
    const tmetronoommaat m = metronoommaat(1000, 600);
    // The box is 2 x 20 wider than the text, 300 + 40 = 340, and starts at the middle of the
    // picture.
    EXPECT_EQ(metronoomaansporing(m, 300, 30, 20, false), QRect(500, 140, 340, 50));
    // From 500 a width of 640 would reach 1140, past the limit of 995, so the box moves left to
    // 995 - 640 = 355. Centred it starts at (1000 - 640) / 2 = 180.
    EXPECT_EQ(metronoomaansporing(m, 600, 30, 20, false), QRect(355, 140, 640, 50)) << "right edge at W - 5";
    EXPECT_EQ(metronoomaansporing(m, 600, 30, 20, true), QRect(180, 140, 640, 50)) << "centred";
}
